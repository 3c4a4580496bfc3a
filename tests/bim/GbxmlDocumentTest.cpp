/*
 * Checks which bytes the gbXML reader accepts and which it turns away: malformed XML, a DOCTYPE,
 * too large a file, too deep a nesting, an encoding it cannot read. Most refusals are taken from
 * LoadGbxml through RefusalOf and compared as whole messages; the other tests run the full import
 * and look at the first room's name or wall width. Where two writings of one document must read
 * alike, the second is made in memory from the text of the first. Only the external entity and
 * size limit tests touch the disk, each in a TempDir of its own.
 */
#include "bim/GbxmlDocument.h"
#include "bim/GbxmlImport.h"
#include "files/FaultMessages.h"

#include "support/GbxmlText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include <string>

using namespace dvor;

namespace {

// A load ends with a document or a refusal, never both and never neither; the inequality fails in
// either of those cases. Each test that comes through here checks this along with its message.
std::string RefusalOf(const std::string& bytes) {
    const GbxmlLoad load = LoadGbxml(bytes);
    EXPECT_NE(load.document.has_value(), load.refusal.has_value());
    return FaultWhat(load.refusal);
}

// The wall is 4 wide and 3 high; the width is the figure by which the prefixed copy of this
// document is checked.
const std::string kOneRoom = GbxmlDocumentText(
    GbxmlBuildingText(GbxmlSpaceText("o", "Kancelar")) +
    GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 4, 3)));

TEST(GbxmlDocument, BytesThatAreNotGbxmlAreRefusedWithOneLine) {
    const struct {
        // A std::string, not a char pointer, so that a case can carry a NUL byte: its length is
        // given as 7 + 1 + 8 = 16, since the literal alone would end at the NUL.
        std::string bytes, refusal;
    } cases[] = {
        {"", "not XML: No document element found at byte 0"},
        {"Kancelar 1.01;4;3", "not XML: No document element found at byte 17"},
        {"<gbXML><Campus></gbXML>", "not XML: Start-end tags mismatch at byte 17"},
        {"<html><body/></html>", "not gbXML: the document element is not gbXML"},
        {std::string("<gbXML>\0</gbXML>", 16), "not XML: Start-end tags mismatch at byte 7"},
    };
    for (const auto& c : cases) {
        const std::string refusal = RefusalOf(c.bytes);
        // Offsets count from 0. In the case of mismatched tags the two opening tags take 7 and 8
        // bytes and "</" two more, so byte 17 is where the wrong name starts.
        EXPECT_EQ(refusal, c.refusal) << c.bytes;
        EXPECT_EQ(refusal.find('\n'), std::string::npos);
    }
}

TEST(GbxmlDocument, ABillionLaughsIsRefusedUnexpanded) {
    std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE gbXML [\n<!ENTITY lol \"lol\">\n";
    std::string previous = "lol";
    // Each entity is ten references to the one before, so lol9 would expand to 10^9 times "lol", 3
    // GB of text from a document of well under 1 KB.
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "lol" + std::to_string(i);
        doc += "<!ENTITY " + name + " \"";
        for (int k = 0; k < 10; ++k)
            doc += "&" + previous + ";";
        doc += "\">\n";
        previous = name;
    }
    doc += "]>\n<gbXML><Campus><Name>&lol9;</Name></Campus></gbXML>\n";
    EXPECT_EQ(RefusalOf(doc), "XML with a DOCTYPE (entities are neither expanded nor fetched)");
}

TEST(GbxmlDocument, AnExternalEntityNamingALocalFileIsNeitherReadNorShown) {
    TempDir dir;
    const std::string secret = (dir.Path() / "secret.txt").string();
    {
        std::ofstream out(secret);
        // The file really exists and can be read, so a parser that fetched the entity would have
        // something to show.
        out << "TAJNE-HESLO";
    }
    const std::string doc =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE gbXML [<!ENTITY xxe SYSTEM \"file://" + secret +
        "\">]>\n<gbXML><Campus><Building id=\"b\"><Space id=\"s\"><Name>&xxe;"
        "</Name></Space></Building></Campus></gbXML>\n";
    const GbxmlImportResult r = ImportGbxml(doc, {});
    EXPECT_FALSE(r.project);
    // The whole message is compared, which also proves that nothing of the file's content slipped
    // into it.
    EXPECT_EQ(FaultWhat(r.refusal),
              "XML with a DOCTYPE (entities are neither expanded nor fetched)");
    // Without a DOCTYPE an entity is never declared: the reference stays as it was written.
    const std::string bare = "<gbXML><Campus><Building id=\"b\"><Space id=\"s\"><Name>&xxe;"
                             "</Name></Space></Building></Campus></gbXML>";
    const GbxmlImportResult kept = ImportGbxml(bare, {});
    ASSERT_TRUE(kept.project) << FaultWhat(kept.refusal);
    EXPECT_EQ(kept.project->Rooms[0].Room.RoomName, "&xxe;");
}

TEST(GbxmlDocument, AFileOverTheLimitIsRefusedBeforeItIsRead) {
    TempDir dir;
    const std::string path = (dir.Path() / "huge.xml").string();
    // 300 MB that take no disk: the header, then a hole.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string head = "<?xml version=\"1.0\"?><gbXML>";
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    // Stretches the file to 300 x 2^20 bytes, above the 256 MB limit, without writing the rest;
    // the hole reads as zeros.
    ASSERT_EQ(::ftruncate(fd, off_t{300} << 20), 0);
    ::close(fd);
    const GbxmlImportResult r = ImportGbxmlFile(path, {});
    EXPECT_FALSE(r.project);
    // The content is not well-formed either, so this exact message shows that the size decided and
    // not the parser.
    EXPECT_EQ(FaultWhat(r.refusal), "larger than 256 MB");
}

TEST(GbxmlDocument, NestingDeeperThanTheLimitIsRefused) {
    // The root counts as the first level: nested(3) is gbXML with two elements inside it, which is
    // why both loops start at 1.
    const auto nested = [](int depth) {
        std::string doc = "<gbXML>";
        for (int i = 1; i < depth; ++i)
            doc += "<a>";
        for (int i = 1; i < depth; ++i)
            doc += "</a>";
        return doc + "</gbXML>";
    };
    EXPECT_EQ(RefusalOf(nested(kMaxGbxmlDepth)), "");
    // One level over the limit, next to the load at the limit itself, so a limit off by one shows
    // up on one side or the other.
    EXPECT_EQ(RefusalOf(nested(kMaxGbxmlDepth + 1)), "nested deeper than 256 elements");
    // Far deeper still: no recursion, so no stack to run out of.
    EXPECT_EQ(RefusalOf(nested(200000)), "nested deeper than 256 elements");
}

TEST(GbxmlDocument, Utf16IsReadAsUtf8) {
    const std::string utf8 = GbxmlDocumentText(
        GbxmlBuildingText(GbxmlSpaceText("o", "Kancel\xC3\xA1\xC5\x99")) +
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 4, 3)));
    // Little-endian with its byte order mark; every character here is below U+0800.
    std::string utf16 = "\xFF\xFE";
    for (std::size_t pos = 0; pos < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[pos]);
        unsigned code = c;
        if (c >= 0xC0) {
            // Joins a two-byte sequence: C5 99 gives (5 << 6) | 0x19 = 0x159, written below as 59
            // 01. Longer sequences are not handled, so the text above must keep to characters
            // below U+0800.
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[pos + 1]) & 0x3Fu);
            pos += 2;
        } else
            ++pos;
        utf16 += static_cast<char>(code & 0xFF);
        utf16 += static_cast<char>(code >> 8);
    }
    const GbxmlImportResult a = ImportGbxml(utf8, {});
    const GbxmlImportResult b = ImportGbxml(utf16, {});
    ASSERT_TRUE(a.project) << FaultWhat(a.refusal);
    ASSERT_TRUE(b.project) << FaultWhat(b.refusal);
    EXPECT_EQ(b.project->Rooms[0].Room.RoomName, "Kancel\xC3\xA1\xC5\x99");
    EXPECT_EQ(b.project->Rooms[0].Elements[0].Wall.WallWidth,
              a.project->Rooms[0].Elements[0].Wall.WallWidth);
}

TEST(GbxmlDocument, ElementsAreFoundByTheirLocalNames) {
    std::string prefixed = kOneRoom;
    for (const std::string name :
         {"gbXML", "Campus", "Building", "Space", "Name", "Surface", "AdjacentSpaceId",
          "RectangularGeometry", "Azimuth", "Tilt", "Width", "Height"}) {
        // Stepping 4 past the match lands behind the new "<gb:", so the search goes on after the
        // replaced tag. The closing tags below have one character more and step 5. Both must be
        // renamed alike, or the tags would no longer match.
        for (std::size_t at = 0; (at = prefixed.find("<" + name, at)) != std::string::npos;)
            prefixed.replace(at, name.size() + 1, "<gb:" + name), at += 4;
        for (std::size_t at = 0; (at = prefixed.find("</" + name, at)) != std::string::npos;)
            prefixed.replace(at, name.size() + 2, "</gb:" + name), at += 5;
    }
    const GbxmlImportResult r = ImportGbxml(prefixed, {});
    ASSERT_TRUE(r.project) << FaultWhat(r.refusal) << prefixed;
    EXPECT_EQ(r.project->Rooms[0].Elements[0].Wall.WallWidth, Real6(4.0));
}

TEST(GbxmlDocument, NumbersAreWholeTextsOnly) {
    EXPECT_EQ(NumberText(" 12.5\n"), 12.5);
    EXPECT_EQ(NumberText("+3"), 3.0);
    EXPECT_EQ(NumberText("1e2"), 100.0);
    // A decimal comma must not be read as 12 with the rest dropped; the same goes for a unit after
    // the number.
    EXPECT_FALSE(NumberText("12,5"));
    EXPECT_FALSE(NumberText("12 m"));
    // The C library's strtod takes "nan" and "inf" as numbers, so they need refusing in their own
    // right.
    EXPECT_FALSE(NumberText("nan"));
    EXPECT_FALSE(NumberText("inf"));
    EXPECT_FALSE(NumberText(""));
}

} // namespace

namespace {

// A document with its declaration naming an encoding, and a room named in those bytes.
std::string Declared(const std::string& encoding, const std::string& name) {
    // The name goes in byte for byte and only the declaration is exchanged, up to the first "?>";
    // the caller has to give the name in the encoding it declares.
    std::string doc = GbxmlDocumentText(
        GbxmlBuildingText(GbxmlSpaceText("o", name)) +
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 4, 3)));
    return doc.replace(0, doc.find("?>") + 2,
                       "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>");
}

TEST(GbxmlDocument, AnEncodingTheParserCannotReadIsRefusedByName) {
    // "Kancelář" in code page 852: a and r with their accents are 0xA0 and 0xFD.
    const std::string ibm852 = Declared("IBM852", "Kancel\xA0\xFD");
    // Both accented bytes are also valid Latin-1, so falling back to that would give a wrong room
    // name without any error.
    EXPECT_EQ(RefusalOf(ibm852),
              "the encoding \"IBM852\" is not read: only UTF-8, UTF-16, UTF-32 and ISO-8859-1 "
              "(Latin-1)");
    // The name here is plain ASCII, so it is the declared encoding alone that gets the document
    // refused.
    EXPECT_NE(RefusalOf(Declared("windows-1250", "Kancelar")), "");
    EXPECT_FALSE(ImportGbxml(ibm852, {}).project);
}

TEST(GbxmlDocument, Latin1AndTheUnicodeNamesOfTheirEncodingsAreRead) {
    const struct {
        std::string encoding, name, room;
    } cases[] = {
        {"ISO-8859-1", "Caf\xE9", "Caf\xC3\xA9"}, // e acute, in code page 852 too
        {"latin1", "Caf\xE9", "Caf\xC3\xA9"},
        {"UTF-8", "Kancel\xC3\xA1\xC5\x99", "Kancel\xC3\xA1\xC5\x99"},
        {"utf-8", "Kancelar", "Kancelar"},
    };
    for (const auto& c : cases) {
        const GbxmlImportResult r = ImportGbxml(Declared(c.encoding, c.name), {});
        ASSERT_TRUE(r.project) << c.encoding << ": " << FaultWhat(r.refusal);
        // Names come out as UTF-8 whatever went in: Latin-1 E9 is U+00E9 and becomes C3 A9. The
        // spelling of the encoding's name, in capitals or not, makes no difference for UTF-8.
        EXPECT_EQ(r.project->Rooms[0].Room.RoomName, c.room) << c.encoding;
    }
}

} // namespace
