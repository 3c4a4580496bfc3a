#include "reports/CzechCsv.h"

#include <gtest/gtest.h>

using namespace dvor;

// The program's CSV as the Czech locale reads it: the byte order mark, ';' between the fields,
// a decimal comma in the numbers only, the headers in Czech with their units, the texts as
// they were (a room named "1.01" stays "1.01"; a formula keeps its apostrophe; a ';' in a text
// is quoted).
TEST(CzechCsv, SeparatorsDecimalCommaHeadersAndTexts) {
    struct Case {
        const char* plain;
        const char* czech;
    };
    const Case cases[] = {
        {"room,floor_area,governing_month,max_load,max_hour,design_load,design_hour,"
         "load_per_area\n1.01,24.500,7,1717.300,14,1539.000,14,62.816\n"
         "\"Sal, velky\",,8,2064.000,17,2064.000,17,\n",
         "\xEF\xBB\xBFMistnost;Plocha podlahy [m2];Rozhodujici mesic;Max. zatez [W];"
         "Hodina max. [h];Zatez pro dimenzovani [W];Hodina dimenzovani [h];"
         "Zatez na plochu [W/m2]\n1.01;24,500;7;1717,300;14;1539,000;14;62,816\n"
         "Sal, velky;;8;2064,000;17;2064,000;17;\n"},
        {"hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n8,-0.500,1.000,2.000,3.000,5.500\n",
         "\xEF\xBB\xBFHodina [h];Qor [W];Qok [W];Qsk [W];Qvnitr [W];Qcelk [W]\n"
         "8;-0,500;1,000;2,000;3,000;5,500\n"},
        {"room,lever,element,element_name,reduction,percent,month\n"
         "\"'=A;B\",lighting,,\"Okno \"\"J\"\"\",12.500,1.250,7\n",
         "\xEF\xBB\xBFMistnost;Opatreni;Prvek;Nazev prvku;Snizeni [W];Snizeni [%];Mesic\n"
         "\"'=A;B\";lighting;;\"Okno \"\"J\"\"\";12,500;1,250;7\n"},
        {"variant,kind,room,month,hour,load,difference,percent\n,building,,7,15,10.000,0.000,"
         "0.000\n",
         "\xEF\xBB\xBFVarianta;Druh;Mistnost;Mesic;Hodina [h];Zatez [W];Rozdil [W];Rozdil [%]\n"
         ";building;;7;15;10,000;0,000;0,000\n"}};
    for (const Case& c : cases) {
        CzechCsv csv;
        EXPECT_EQ(csv.Convert(c.plain), c.czech);
    }
}

// A CSV written in pieces, the header in the first: one byte order mark, and the later
// pieces' numbers by the header's columns.
TEST(CzechCsv, PiecesFollowTheFirstPiecesHeader) {
    CzechCsv csv;
    std::string out = csv.Convert("");
    out += csv.Convert("room,month,hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n");
    out += csv.Convert("A,7,8,1.5,2.5,3.5,4.5,12.0\n");
    out += csv.Convert("B,7,8,1.5,2.5,3.5,4.5,12.0\n");
    EXPECT_EQ(out, "\xEF\xBB\xBFMistnost;Mesic;Hodina [h];Qor [W];Qok [W];Qsk [W];Qvnitr [W];"
                   "Qcelk [W]\nA;7;8;1,5;2,5;3,5;4,5;12,0\nB;7;8;1,5;2,5;3,5;4,5;12,0\n");
}
