// Any bytes make an input whose every field lies in its range; the room with its facade, an
// inner wall and further facades is calculated and reported. Every value is finite, and the
// reports are paged by the page length: each ends with a form feed, and the hour table moves
// to a second page exactly when it would not fit below the input values.
#include "calc/FacadeCalculation.h"
#include "calc/RoomFacades.h"
#include "files/FileResult.h"
#include "model/FieldTable.h"
#include "model/Input.h"
#include "reports/FacadeReport.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <variant>

using namespace dvor;

namespace {

// Hands out the fuzzer's bytes; zeros once they are used up.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint32_t Word() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return v;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A value of the field's range, rounded to its decimals as the input line would keep it.
double NumberIn(const FieldDesc& d, Bytes& in) {
    const double fraction = in.Word() / 4294967295.0;
    double v = d.min + fraction * (d.max - d.min);
    if (d.kind != FieldKind::Real) return std::round(v);
    const double scale = std::pow(10.0, d.decimals);
    v = std::round(v * scale) / scale;
    return std::fmin(std::fmax(v, d.min), d.max);
}

void FillField(Input& input, FieldId id, Bytes& in) {
    const FieldDesc& d = Describe(id);
    for (int i = 0; i < d.count; ++i) {
        const FieldRef ref = Field(input, id, i);
        if (auto* text = std::get_if<std::string*>(&ref)) {
            const int length = in.Byte() % (d.maxLen + 1);
            (*text)->clear();
            for (int c = 0; c < length; ++c)
                (*text)->push_back(static_cast<char>(0x20 + in.Byte() % 0x5F));
        } else if (auto* whole = std::get_if<std::int32_t*>(&ref)) {
            **whole = static_cast<std::int32_t>(NumberIn(d, in));
        } else if (auto* real = std::get_if<Real6*>(&ref)) {
            **real = Real6(NumberIn(d, in));
            if (!InRange(id, **real)) **real = Real6(d.min);
        } else if (auto* bits = std::get_if<std::uint16_t*>(&ref)) {
            **bits = static_cast<std::uint16_t>(in.Byte() | in.Byte() << 8);
        }
    }
}

// The stored fields of a record; the calculation numbers and the inner wall's name are the
// program's own.
void Fill(Input& input, Bytes& in, RecordKind record) {
    for (const FieldId id : FieldsOf(record))
        if (Describe(id).stored != StoredIn::Nothing) FillField(input, id, in);
}

void FillInnerWall(Input& input, Bytes& in) {
    for (const FieldId id : {FieldId::InnerWallU, FieldId::TempBehind, FieldId::InnerWallWidth,
                             FieldId::InnerWallHeight})
        FillField(input, id, in);
}

void CheckFinite(const THourTable& table) {
    for (const Real6& v : table)
        if (!std::isfinite(static_cast<double>(v))) std::abort();
}

void CheckCalc(const CalcState& calc) {
    for (const THourTable* t :
         {&calc.element.qor, &calc.element.qok, &calc.element.qsk, &calc.element.qcelk,
          &calc.room.qor, &calc.room.qok, &calc.room.qsk, &calc.room.qvnitr, &calc.room.qcelk})
        CheckFinite(*t);
    for (const Real6 v : {calc.element.maxLoad, calc.room.maxLoad, calc.room.designLoad,
                          calc.room.accumReduction, calc.room.qorSum})
        if (!std::isfinite(static_cast<double>(v))) std::abort();
}

std::string Report(const std::function<FileResult(ReportFile&)>& write) {
    std::string bytes;
    ReportFile file;
    file.OpenDevice(
        [&bytes](std::string_view piece) {
            bytes.append(piece);
            return FileResult::Success();
        },
        "memory");
    if (!write(file).Ok() || !file.Close().Ok()) std::abort();
    return bytes;
}

// Lines end with CR LF; the report has one or two pages and ends with a form feed; a second
// page means the table (hours + 6 lines) did not fit below the first page's lines.
void CheckPaging(const std::string& report, const Input& input) {
    if (report.empty() || report.back() != '\f') std::abort();
    std::vector<int> pageLines{0};
    for (std::size_t i = 0; i < report.size(); ++i) {
        const char c = report[i];
        if (c == '\f') {
            pageLines.push_back(0);
        } else if (c == '\r') {
            if (i + 1 >= report.size() || report[i + 1] != '\n') std::abort();
            ++pageLines.back();
            ++i;
        } else if (c == '\n') {
            std::abort();
        }
    }
    pageLines.pop_back(); // after the last form feed
    if (pageLines.empty() || pageLines.size() > 2) std::abort();
    const int hours = input.Room.OperTo - input.Room.OperFrom + 1;
    const int length = input.Parameters.PageLength;
    if (pageLines.size() == 2) {
        if (hours + 6 <= length - pageLines[0]) std::abort();
        if (pageLines[1] > length) std::abort();
    } else if (pageLines[0] > length + 2) {
        std::abort();
    }
}

void AddElement(Input& input, CalcState& calc, RoomFacades& room, bool outer) {
    const ElementKind kind = outer ? ElementKind::Facade : ElementKind::Inner;
    NumberFacade(input, kind);
    PrepareRoom(input, calc);
    ClearFacadeTables(calc);
    CalcFacade(input, calc, kind);
    CheckCalc(calc);
    CheckPaging(Report([&](ReportFile& f) { return WriteFacadeReport(f, input, calc, kind); }),
                input);
    IncludeFacadeInRoom(room, input, calc, kind);
    CheckCalc(calc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Input input;
    for (RecordKind r : {RecordKind::Job, RecordKind::Room, RecordKind::Facade, RecordKind::Window,
                         RecordKind::Wall, RecordKind::Loads, RecordKind::Parameters})
        Fill(input, in, r);
    input.Facade.CalcNumber = 0;
    if (!input.Parameters.ComputeInternalLoads()) ClearInternalLoads(input);
    if (HoursReversed(input)) return 0;

    CalcState calc;
    RoomFacades room;
    StartRoom(input, calc, room);
    if (NothingToCalculate(input)) return 0;
    AddElement(input, calc, room, true);

    // Further elements while bytes are left: an inner wall or another facade.
    for (int element = 0; element < 4 && size > 0; ++element) {
        const std::uint8_t kind = in.Byte();
        if (kind == 0) break;
        if (kind % 2 == 0) {
            PrepareInnerWall(input);
            FillInnerWall(input, in);
            AddElement(input, calc, room, false);
        } else {
            Fill(input, in, RecordKind::Facade);
            Fill(input, in, RecordKind::Window);
            Fill(input, in, RecordKind::Wall);
            if (NothingToCalculate(input)) break;
            AddElement(input, calc, room, true);
        }
    }
    CheckPaging(Report([&](ReportFile& f) { return WriteRoomReport(f, input, calc, room); }),
                input);
    return 0;
}
