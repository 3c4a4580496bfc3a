#include "render/VariantsPdf.h"

#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "reports/ReportText.h"
#include "text/NumberFormat.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace dvor {

namespace {

constexpr double kMargin = 50.0; // pt
constexpr double kRowHeight = 13.0;
constexpr double kTextSize = 8.5;
// The variants beside the base in one table of rooms.
constexpr std::size_t kVariantsPerTable = 3;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{0.55, 0.55, 0.55};
constexpr Rgb kRule{0.8, 0.8, 0.8};
constexpr Rgb kLower{0.0, 0.45, 0.2};  // a reduction
constexpr Rgb kHigher{0.75, 0.1, 0.1}; // a rise
// The base first, then the variants in turn.
constexpr std::array<Rgb, 7> kSeries = {{{0.35, 0.35, 0.35},
                                         {0.12, 0.42, 0.75},
                                         {0.85, 0.45, 0.05},
                                         {0.2, 0.6, 0.25},
                                         {0.6, 0.25, 0.65},
                                         {0.8, 0.2, 0.3},
                                         {0.1, 0.6, 0.65}}};

Rgb SeriesColour(std::size_t i) {
    return kSeries[i % kSeries.size()];
}

class Page {
  public:
    Page(cairo_t* cr, const MonoFont& font) : cr_(cr) {
        if (font.Face() != nullptr) cairo_set_font_face(cr_, font.Face());
    }

    void Colour(Rgb c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }

    // Text at x (left, or right-aligned to x when right), baseline y.
    void Text(const std::string& text, double x, double y, double size, Rgb c = kBlack,
              bool right = false) {
        Colour(c);
        cairo_set_font_size(cr_, size);
        if (right) {
            cairo_text_extents_t e;
            cairo_text_extents(cr_, text.c_str(), &e);
            x -= e.x_advance;
        }
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, text.c_str());
    }

    // The text cut so that it fits the width at the size.
    std::string Fitted(std::string text, double width, double size) {
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t e;
        while (!text.empty()) {
            cairo_text_extents(cr_, text.c_str(), &e);
            if (e.x_advance <= width) break;
            // Drop one UTF-8 character from the end.
            std::size_t cut = text.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
            text.erase(cut);
        }
        return text;
    }

    void Rule(double x0, double y, double x1, Rgb c = kRule, double width = 0.6) {
        Colour(c);
        cairo_set_line_width(cr_, width);
        cairo_move_to(cr_, x0, y);
        cairo_line_to(cr_, x1, y);
        cairo_stroke(cr_);
    }

    void Box(double x, double y, double w, double h, Rgb c) {
        Colour(c);
        cairo_rectangle(cr_, x, y, w, h);
        cairo_fill(cr_);
    }

    void Polyline(const std::vector<std::pair<double, double>>& points, Rgb c, double width) {
        if (points.empty()) return;
        Colour(c);
        cairo_set_line_width(cr_, width);
        cairo_move_to(cr_, points.front().first, points.front().second);
        for (std::size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr_, points[i].first, points[i].second);
        cairo_stroke(cr_);
    }

  private:
    cairo_t* cr_;
};

std::string Watts(double w) {
    return FixedText(w, 0) + " W";
}

std::string SignedPercent(double difference, double base) {
    const double p = PercentOf(difference, base);
    std::string text = FixedText(p, 1);
    if (p > 0.0 && text != "0.0") text = "+" + text;
    return text + " %";
}

Rgb DifferenceColour(double difference) {
    return difference < -0.5 ? kLower : difference > 0.5 ? kHigher : kGrey;
}

// The building's peak of each, as horizontal bars; answers the y below them.
double DrawPeaks(Page& p, const VariantComparison& c, double y) {
    const double left = kMargin, right = kA4Width - kMargin;
    p.Text("Soucasna max. zatez budovy", left, y, 11);
    y += 16;
    double largest = c.base.building.peakLoad;
    for (const VariantOutcome& v : c.variants)
        largest = std::max(largest, v.outcome.building.peakLoad);
    const double labelWidth = 150, valueWidth = 120;
    const double barLeft = left + labelWidth, barWidth = right - left - labelWidth - valueWidth;
    const double base = c.base.building.peakLoad;
    const auto bar = [&](const std::string& name, const BuildingLoad& b, std::size_t series,
                         bool variant) {
        p.Text(p.Fitted(name, labelWidth - 8, kTextSize), left, y + 9, kTextSize);
        const double w = largest > 0 ? barWidth * b.peakLoad / largest : 0.0;
        p.Box(barLeft, y, std::max(w, 0.5), 11, SeriesColour(series));
        p.Text(Watts(b.peakLoad), barLeft + barWidth + 62, y + 9, kTextSize, kBlack, true);
        if (variant)
            p.Text(SignedPercent(b.peakLoad - base, base), right, y + 9, kTextSize,
                   DifferenceColour(b.peakLoad - base), true);
        p.Text(MonthName(b.peakMonth) + " " + std::to_string(b.peakHour) + " h", barLeft + 3,
               y + 8.5, 6.5, {1, 1, 1});
        y += 16;
    };
    bar("Zaklad", c.base.building, 0, false);
    for (std::size_t v = 0; v < c.variants.size(); ++v)
        bar(c.variants[v].name, c.variants[v].outcome.building, v + 1, true);
    return y + 10;
}

const BuildingMonth* MonthOf(const BuildingLoad& b, int month) {
    for (const BuildingMonth& m : b.months)
        if (m.month == month) return &m;
    return nullptr;
}

// The hourly load of the base's peak month, a line for each; answers the y below it.
double DrawHours(Page& p, const VariantComparison& c, double y) {
    const int month = c.base.building.peakMonth;
    const BuildingMonth* base = MonthOf(c.base.building, month);
    if (base == nullptr) return y;
    const double left = kMargin + 45, right = kA4Width - kMargin, height = 210;
    p.Text("Hodinova zatez budovy, " + MonthName(month) + " (mesic maxima zakladu)", kMargin, y,
           11);
    y += 14;
    std::vector<std::size_t> hours;
    for (std::size_t h = 1; h <= 24; ++h)
        if (base->operating[h]) hours.push_back(h);
    if (hours.empty()) return y;
    std::vector<const BuildingMonth*> series{base};
    for (const VariantOutcome& v : c.variants)
        series.push_back(MonthOf(v.outcome.building, month));
    double top = 0.0;
    for (const BuildingMonth* m : series)
        if (m != nullptr)
            for (std::size_t h : hours)
                top = std::max(top, m->load[h]);
    // A round scale: 1, 2 or 5 times a power of ten per step, five steps or so.
    const double raw = top > 0 ? top / 5 : 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double step = raw / power <= 1   ? power
                        : raw / power <= 2 ? 2 * power
                        : raw / power <= 5 ? 5 * power
                                           : 10 * power;
    const double scaleTop = std::ceil(top / step) * step;
    const double bottom = y + height;
    for (double v = 0; v <= scaleTop + step / 2; v += step) {
        const double yy = bottom - height * v / scaleTop;
        p.Rule(left, yy, right);
        p.Text(FixedText(v, 0), left - 4, yy + 3, 7, kGrey, true);
    }
    const double span = static_cast<double>(std::max<std::size_t>(hours.size() - 1, 1));
    const auto x = [&](std::size_t i) {
        return left + (right - left) * static_cast<double>(i) / span;
    };
    for (std::size_t i = 0; i < hours.size(); ++i)
        p.Text(std::to_string(hours[i]), x(i), bottom + 10, 7, kGrey, false);
    p.Text("hod", right, bottom + 20, 7, kGrey, true);
    p.Text("W", left - 4, y - 4, 7, kGrey, true);
    for (std::size_t s = series.size(); s-- > 0;) {
        if (series[s] == nullptr) continue;
        std::vector<std::pair<double, double>> points;
        for (std::size_t i = 0; i < hours.size(); ++i)
            points.emplace_back(x(i), bottom - height * series[s]->load[hours[i]] / scaleTop);
        p.Polyline(points, SeriesColour(s), s == 0 ? 2.2 : 1.3);
    }
    // The legend under the chart.
    double lx = kMargin, ly = bottom + 34;
    const auto legend = [&](const std::string& name, std::size_t s) {
        const std::string text = p.Fitted(name, 150, kTextSize);
        if (lx + 170 > right) lx = kMargin, ly += 13;
        p.Box(lx, ly - 6, 14, 3, SeriesColour(s));
        p.Text(text, lx + 18, ly, kTextSize);
        lx += 170;
    };
    legend("Zaklad", 0);
    for (std::size_t v = 0; v < c.variants.size(); ++v)
        legend(c.variants[v].name, v + 1);
    return ly + 20;
}

// The rooms' design values, the base and up to three variants beside it, over as many pages
// as they take; the first on the current page from y.
void DrawRooms(PdfDocument& pdf, Page& p, const VariantComparison& c, double y) {
    const double left = kMargin, right = kA4Width - kMargin, bottom = kA4Height - kMargin;
    for (std::size_t first = 0; first == 0 || first < c.variants.size();
         first += kVariantsPerTable) {
        const std::size_t last = std::min(c.variants.size(), first + kVariantsPerTable);
        const double nameWidth = 120, baseWidth = 70;
        const double column = (right - left - nameWidth - baseWidth) /
                              static_cast<double>(std::max<std::size_t>(kVariantsPerTable, 1));
        // The months swept, the same for every room.
        std::vector<int> swept;
        if (!c.base.rooms.empty())
            for (const RoomMonth& m : c.base.rooms.front())
                swept.push_back(m.month);
        const auto header = [&] {
            p.Text("Navrhova zatez mistnosti [W] a " + GoverningMonthHead(swept), left, y, 11);
            y += 18;
            p.Text("mistnost", left, y, kTextSize, kGrey);
            p.Text("zaklad", left + nameWidth + baseWidth, y, kTextSize, kGrey, true);
            for (std::size_t v = first; v < last; ++v) {
                const double cx =
                    left + nameWidth + baseWidth + column * static_cast<double>(v - first + 1);
                p.Text(p.Fitted(c.variants[v].name, column - 6, kTextSize), cx, y, kTextSize,
                       SeriesColour(v + 1), true);
            }
            y += 4;
            p.Rule(left, y, right, kGrey);
            y += kRowHeight;
        };
        if (y + 4 * kRowHeight > bottom) {
            pdf.NextPage();
            y = kMargin + 10;
        }
        header();
        for (std::size_t r = 0; r < c.roomNames.size(); ++r) {
            if (y > bottom) {
                pdf.NextPage();
                y = kMargin + 10;
                header();
            }
            const RoomMonth& b = GoverningOf(c.base.rooms[r]);
            p.Text(p.Fitted(c.roomNames[r], nameWidth - 6, kTextSize), left, y, kTextSize);
            p.Text(FixedText(b.designValue, 0) + " " + MonthName(b.month).substr(0, 3),
                   left + nameWidth + baseWidth, y, kTextSize, kBlack, true);
            for (std::size_t v = first; v < last; ++v) {
                const RoomMonth& m = GoverningOf(c.variants[v].outcome.rooms[r]);
                const double cx =
                    left + nameWidth + baseWidth + column * static_cast<double>(v - first + 1);
                const double d = m.designValue - b.designValue;
                p.Text(FixedText(m.designValue, 0) + " " + MonthName(m.month).substr(0, 3) + " " +
                           SignedPercent(d, b.designValue),
                       cx, y, kTextSize, DifferenceColour(d), true);
            }
            p.Rule(left, y + 3.5, right);
            y += kRowHeight;
        }
        y += 2 * kRowHeight;
        if (c.variants.empty()) break;
    }
}

} // namespace

void DrawVariantsSection(PdfDocument& pdf, const VariantComparison& c, const MonoFont& font) {
    cairo_t* cr = pdf.Context();
    cairo_save(cr);
    Page p(cr, font);
    double y = kMargin + 10;
    p.Text("Varianty projektu", kMargin, y, 16);
    y += 16;
    p.Text(c.job.JobName + (c.job.JobNumber.empty() ? "" : "  (" + c.job.JobNumber + ")"), kMargin,
           y, 9, kGrey);
    y += 12;
    p.Text(std::to_string(c.roomNames.size()) + " mistnosti, " + std::to_string(c.variants.size()) +
               " variant",
           kMargin, y, 9, kGrey);
    y += 24;
    y = DrawPeaks(p, c, y);
    y = DrawHours(p, c, y + 6);
    DrawRooms(pdf, p, c, y + 10);
    cairo_restore(cr);
}

std::string VariantsPdf(const VariantComparison& c, const MonoFont& font) {
    PdfDocument pdf(kA4Width, kA4Height, "Varianty projektu");
    DrawVariantsSection(pdf, c, font);
    return pdf.Finish();
}

} // namespace dvor
