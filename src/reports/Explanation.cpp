/*
 * Lays out how an hour's heat loads come about, as an ordered chain of groups holding keyed and
 * labelled items. An element's chain is built from its breakdown, a room's from its element list
 * and the calculated room state, so both need a finished calculation and an hour within its
 * tables. Results are mostly copied, with a few partial terms worked out here to show what a load
 * consists of. GroupBuilder appends to the TExplanation that the helpers pass along, so the order
 * of calls is the order of the output. The same chain is then turned into text lines or searched
 * by key.
 */
#include "reports/Explanation.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "calc/SolarRadiation.h"
#include "calc/SunPosition.h"
#include "calc/WindowGain.h"
#include "reports/ReportText.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <cmath>
#include <cstddef>

namespace dvor {

namespace {

// Constants in one file are initialised in the order they are defined, so kCelsius has to stay
// below kDeg.
const std::string kDeg = kDegreeSign;
const std::string kCelsius = kDeg + "C";
// The unit of dimensionless quantities; being empty, it makes ValueText end the line right after
// the number.
const std::string kNone;
// One width for all labels keeps the values in one column.
constexpr int kLabelWidth = 46;

double Degrees(double radians) {
    return radians / DegToRad;
}

// Adds the items of one group in the order of the chain.
class GroupBuilder {
  public:
    // The group is appended at once and then held by reference. Starting another group may move
    // the stored ones, so a builder has to be finished with before the next is made on the same
    // explanation.
    GroupBuilder(TExplanation& x, const std::string& key, const std::string& title)
        : group_(x.Groups.emplace_back()) {
        group_.Key = key;
        group_.Title = title;
    }
    // The value is kept unrounded; the decimals apply when text is made. Zero decimals also let
    // ExplainJson write a whole value as an integer, 12 rather than 12.0.
    GroupBuilder& Num(const char* key, const std::string& label, double value,
                      const std::string& unit, int decimals) {
        TExplainItem& i = Add(key, label, ExplainKind::Number);
        i.Value = value;
        i.Unit = unit;
        i.Decimals = decimals;
        return *this;
    }
    // A flag travels in Value as 1 or 0, and readers test it against zero.
    GroupBuilder& Flag(const char* key, const std::string& label, bool value) {
        Add(key, label, ExplainKind::Flag).Value = value ? 1.0 : 0.0;
        return *this;
    }
    // Text items reach the JSON but are skipped by ExplanationLines, so anything a reader of the
    // lines needs belongs in the group's title.
    GroupBuilder& Text(const char* key, const std::string& label, const std::string& text) {
        Add(key, label, ExplainKind::Text).Text = text;
        return *this;
    }

  private:
    // The reference returned is good only until the next item is added, so callers fill it in
    // straight away.
    TExplainItem& Add(const char* key, const std::string& label, ExplainKind kind) {
        TExplainItem& i = group_.Items.emplace_back();
        i.Key = key;
        i.Label = label;
        i.Kind = kind;
        return i;
    }
    TExplainGroup& group_;
};

// The solar hour is kept beside the clock hour because the tables are indexed by the first while
// ExplanationTitle shows the second.
TExplanation HourOf(const RoomInputs& room, CalcHour hour) {
    TExplanation x;
    x.Hour = hour;
    x.ClockHour = ClockHour(room, hour);
    return x;
}

// The declination is printed as it comes, while the sun's altitude and azimuth are converted from
// radians. The caller decides `up`: the limit of 0.1 rad is about 5.7 degrees, so a sun at 3
// degrees shows a positive altitude and still counts as down.
void ExplainSun(TExplanation& x, const RoomInputs& room, const TSun& sun, bool up) {
    GroupBuilder(x, "sun", "Slunce:")
        .Num("solar_time", "Slunecni cas", x.Hour, "h", 0)
        .Num("declination", "Deklinace slunce", room.sunDeclination, kDeg, 2)
        .Num("altitude", "Vyska slunce", Degrees(sun.Altitude), kDeg, 2)
        .Num("azimuth", "Azimut slunce", Degrees(sun.Azimuth), kDeg, 2)
        .Flag("above_horizon", "Slunce nad obzorem (vyska aspon 0.1 rad)", up);
}

void ExplainWindowSun(TExplanation& x, const Input& input, const TWindowSunHour& s) {
    GroupBuilder g(x, "window_sun", "Slunecni radiace okny (Qor):");
    // With the sun down the group holds Qor alone, so a search for any other key of it finds
    // nothing.
    if (!s.SunUp) {
        g.Num("Qor", "Qor (slunce pod obzorem, ani difuzni slozka)", s.Qor, "W", 1);
        return;
    }
    const double share = DiffuseShare();
    // The two parts show what Qor consists of, while the Qor printed below them is the
    // calculation's own. The sunlit part takes the clean-air correction, the shaded one the
    // diffuse share instead. For example 1.5 m2 at 400 W/m2, correction 1 and shading 0.5 give 300
    // W; the other 0.5 m2 at 100 W/m2 diffuse, share 0.85, adds 21.25 W. The brackets fix the
    // order of the products, and regrouping them could change the last digits.
    const double sunlitPart =
        ((s.SunlitArea * s.SunlitIntensity) * input.Room.CleanCorr) * input.Window.ShadingCoef;
    const double shadedPart =
        (((s.GlassArea - s.SunlitArea) * s.Radiation.Diffuse) * share) * input.Window.ShadingCoef;
    g.Num("cos_incidence", "cos uhlu dopadu", s.CosIncidence, kNone, 4)
        .Num("incidence_angle", "Uhel dopadu", s.IncidenceDegrees, kDeg, 2)
        .Num("azimuth_difference", "Rozdil azimutu slunce a normaly", Degrees(s.AzimuthDifference),
             kDeg, 2)
        .Flag("sun_in_front", "Slunce pred sklem (uhel dopadu nejvyse 90" + kDeg + ")",
              s.SunInFront);
    // Shadow sizes are listed only when the sun stands in front of the glass; the areas and
    // radiation that follow are listed either way.
    if (s.SunInFront)
        g.Num("vertical_shadow", "Stin svisle clony ev (napric oknem)", s.Shadow.FinShadow, "m", 3)
            .Num("horizontal_shadow", "Stin vodorovne clony eh (dolu po okne)",
                 s.Shadow.OverhangShadow, "m", 3)
            .Num("sunlit_width", "Oslunena sirka skla", s.Shadow.SunlitWidth, "m", 3)
            .Num("sunlit_height", "Oslunena vyska skla", s.Shadow.SunlitHeight, "m", 3);
    // The 0.85 in the label of Qor_shaded is fixed text; the factor really used is the one shown
    // as diffuse_share.
    g.Num("sunlit_area", "Osluneny povrch skla As", s.SunlitArea, "m2", 3)
        .Num("glass_area", "Povrch skla celkem Ag", s.GlassArea, "m2", 3)
        .Num("transmission", "Propustnost skla pro primou radiaci", s.Transmission, kNone, 4)
        .Num("direct_radiation", "Prima radiace", s.Radiation.Direct, "W/m2", 1)
        .Num("diffuse_radiation", "Difuzni radiace", s.Radiation.Diffuse, "W/m2", 1)
        .Num("sunlit_intensity", "Intenzita na osluneny povrch skla Is", s.SunlitIntensity, "W/m2",
             1)
        .Num("clean_corr", "Korekce na cistotu atmosfery", input.Room.CleanCorr, kNone, 2)
        .Num("diffuse_share", "Podil difuzni radiace prosle sklem", share, kNone, 2)
        .Num("shading_coef", "Stinici soucinitel", input.Window.ShadingCoef, kNone, 2)
        .Num("Qor_sunlit", "Qor osluneneho skla As*Is*korekce*stin.souc.", sunlitPart, "W", 1)
        .Num("Qor_shaded", "Qor zastin. skla (Ag-As)*Id*0.85*stin.souc.", shadedPart, "W", 1)
        .Num("Qor", "Qor", s.Qor, "W", 1);
}

// Conduction goes through the whole opening with its frames, whereas the sun's gain counts glass
// only. With U 1.5, A 2 m2, te 30 and ti 26 the formula in the label gives 12 W; it turns negative
// when the outdoor air is cooler than the room.
void ExplainWindowConduction(TExplanation& x, const Input& input, const TElementBreakdown& b,
                             const TWindowConductionHour& c) {
    GroupBuilder(x, "window_conduction", "Prostup tepla okny (Qok):")
        .Num("window_u", "Soucinitel prostupu tepla oken U", input.Window.WindowU, "W/m2K", 2)
        .Num("opening_area", "Plocha otvoru oken A (s ramy)", b.OpeningArea, "m2", 3)
        .Num("te", "Venkovni teplota te", c.Te, kCelsius, 2)
        .Num("ti", "Vnitrni teplota ti", c.Ti, kCelsius, 2)
        .Num("Qok", "Qok = U * A * (te - ti)", c.Qok, "W", 1);
}

// A solar time as the time of day, 0 to 24 h: a wave that left the surface before midnight
// left it at that time of the day before, which is the same day of the design month.
double SolarTimeOfDay(double hours) {
    // fmod keeps the sign of its argument, so a time before midnight needs a day added: -3.5
    // becomes 20.5, while 25 becomes 1.
    const double t = std::fmod(hours, 24.0);
    return t < 0.0 ? t + 24.0 : t;
}

// Splits the wall's load into a steady part from the daily mean and a part from the swing about
// it, and only the swing is damped. Damping is a multiplier here. With U * A = 5 W/K, tm 30, ti
// 26, tr 40 and damping 0.2, the mean gives 20 W and the swing 5 * 10 * 0.2 = 10 W. The outdoor
// temperature and radiation listed are those of the lagged time, not of the hour explained.
void ExplainWall(TExplanation& x, const Input& input, const TWallDay& day, const TWallHour& w) {
    const double ua = input.Wall.WallU * day.NetArea;
    const double meanTerm = ua * (day.SolAirMean - w.Ti);
    const double swingTerm = ua * ((w.SolAirTemp - day.SolAirMean) * day.Damping);
    GroupBuilder(x, "wall", "Venkovni stena (Qsk):")
        .Num("time_lag", "Zpozdeni teplotni vlny", day.TimeLag, "h", 2)
        .Num("lagged_time", "Slunecni cas zpozdeny o nej", SolarTimeOfDay(w.LaggedTime), "h", 2)
        .Num("outdoor_temp", "Venkovni teplota v zpozdenem case", w.OutdoorTemp, kCelsius, 2)
        .Num("radiation", "Radiace na stenu v zpozdenem case", w.Radiation, "W/m2", 1)
        .Num("absorptivity", "Pohltivost povrchu steny", input.Wall.Absorptivity, kNone, 2)
        .Num("sol_air_temp", "Rovnocenna sluneci teplota tr", w.SolAirTemp, kCelsius, 2)
        .Num("sol_air_mean", "Denni prumer rovnocenne teploty tm", day.SolAirMean, kCelsius, 2)
        .Num("damping", "Utlum kolisani (prevracena hodnota)", day.Damping, kNone, 4)
        .Num("wall_u", "Soucinitel prostupu tepla steny U", input.Wall.WallU, "W/m2K", 2)
        .Num("net_area", "Cista plocha steny A (bez oken)", day.NetArea, "m2", 3)
        .Num("ti", "Vnitrni teplota ti", w.Ti, kCelsius, 2)
        .Num("Qsk_mean", "Podil prumeru U * A * (tm - ti)", meanTerm, "W", 1)
        .Num("Qsk_swing", "Podil kolisani U * A * (tr - tm) * utlum", swingTerm, "W", 1)
        .Num("Qsk", "Qsk", w.Qsk, "W", 1);
}

// No sun, lag or damping enters here, only the fixed temperature behind the wall, and the area is
// the full width times height.
void ExplainInnerWall(TExplanation& x, const Input& input, const TInnerWallHour& w) {
    const TInnerWallData& wall = input.InnerWall;
    GroupBuilder(x, "inner_wall", "Vnitrni stena (Qsk):")
        .Num("wall_u", "Soucinitel prostupu tepla steny U", wall.WallU, "W/m2K", 2)
        .Num("area", "Plocha steny A", wall.WallWidth * wall.WallHeight, "m2", 3)
        .Num("temp_behind", "Teplota za stenou TB", wall.TempBehind, kCelsius, 2)
        .Num("ti", "Vnitrni teplota ti", w.Ti, kCelsius, 2)
        .Num("Qsk", "Qsk = U * A * (TB - ti)", w.Qsk, "W", 1);
}

std::string ElementTitle(const TFacadeListEntry& e) {
    // For an empty or all-blank name the search returns npos, and adding 1 wraps it to 0, which
    // leaves an empty string. The title then ends after the number.
    const std::string name = e.Name.substr(0, e.Name.find_last_not_of(' ') + 1);
    return "Prvek c." + std::to_string(e.CalcNumber) + (name.empty() ? "" : " " + name) + ":";
}

// The items are listed even when internal loads are switched off, and the first flag tells which
// case it is. The heat per person is one value for the room, while the loads are read at hour h.
// By the label's formula a room at 26 degrees has 10 * 6.2 = 62 W per person.
void ExplainInternalLoads(TExplanation& x, const Input& input, const CalcState& calc,
                          std::size_t h) {
    const TInternalLoadsData& l = input.Loads;
    GroupBuilder g(x, "internal", "Vnitrni zateze (Qvnitr):");
    g.Flag("computed", "Vnitrni zateze se pocitaji", input.Parameters.ComputeInternalLoads())
        .Num("persons", "Pocet osob", l.Persons, kNone, 1)
        .Num("person_heat", "Teplo na osobu (36 - ti) * 6.2", calc.room.personHeat, "W", 1)
        .Num("persons_load", "Osoby", calc.room.persons[h], "W", 1)
        .Num("light_power", "Instalovany prikon osvetleni", l.LightPower, "W", 1)
        .Num("light_simultaneity", "Soucasnost", l.LightSimult, kNone, 2)
        .Num("light_residual", "Zbytkovy soucinitel", l.LightResidual, kNone, 2)
        .Num("light_load", "Osvetleni", calc.room.light[h], "W", 1)
        .Num("tech_load", "Technologie", calc.room.tech[h], "W", 1)
        .Num("other_load", "Jina zatez", calc.room.other[h], "W", 1)
        .Num("Qvnitr", "Qvnitr = osoby + osvetl. + technol. + jina", calc.room.qvnitr[h], "W", 1);
}

// These figures describe the whole operating time, not one hour. With a peak of 900 W and a mean
// of 600 W, D1 is 300 W; 2000 kg and 2 K make D2 0.05 * 2000 * 2 = 200 W, so the smaller D2
// applies and the flag says no. The comparison is strict, so equal values also count as D2.
void ExplainAccumulation(TExplanation& x, const Input& input, const CalcState& calc) {
    const TAccumulation& a = calc.room.accumulation;
    // The escaped bytes are the middle dot in UTF-8; the escape ends by itself before the "h",
    // which is no hexadecimal digit.
    GroupBuilder(x, "accumulation", "Akumulace (v hodine spicky Qor):")
        .Num("qor_sum", "Soucet Qor za provozni hodiny", a.QorSum, "W\xC2\xB7h", 1)
        .Num("qor_mean", "Prumer Qor", a.QorMean, "W", 1)
        .Num("qor_peak", "Spicka Qor", a.QorPeak, "W", 1)
        .Num("d1", "D1 = spicka - prumer", a.PeakRise, "W", 1)
        .Num("surround_mass", "Hmotnost obklopujicich konstrukci", input.Room.SurroundMass, "kg", 0)
        .Num("overshoot", "Dovolene prekroceni ti", input.Room.Overshoot, "K", 0)
        .Num("d2", "D2 = 0.05 * hmotnost * prekroceni", a.MassStorage, "W", 1)
        .Flag("d1_taken", "Pouzito D1 (mensi z D1 a D2)", a.PeakRise < a.MassStorage)
        .Num("reduction", "Snizeni vlivem akumulace", a.Reduction, "W", 1)
        .Num("design_load", "Pro dimenzovani Qok+(Qor-sniz.)+Qsk+Qvnitr", a.DesignLoad, "W", 1)
        .Num("design_hour", "v hodine", calc.room.designHour, "hod", 0);
}

// Where the mass shaves the radiation at the hour: the radiation cut at the peak less the
// reduction, and the hour's total with it, from which the design value is the largest.
void ExplainCutRadiation(TExplanation& x, const CalcState& calc, CalcHour hour) {
    // With a peak of 900 W and a reduction of 200 W the limit is 700 W, so an hour with 800 W is
    // shown as 700 W.
    GroupBuilder(x, "design_value", "Pro navrh (Qor oriznuto akumulaci):")
        .Num("qor_cut", "Qor = min(Qor, spicka - snizeni)", CutRadiation(calc, hour), "W", 1)
        .Num("Qcelk_cut", "Qok + Qor oriznute + Qsk + Qvnitr", CutTotal(calc, hour), "W", 1);
}

std::string ValueText(const TExplainItem& i) {
    switch (i.Kind) {
    case ExplainKind::Flag:
        // Both words are padded to ten characters, the width of the number field below, so they
        // line up with the numbers.
        return i.Value != 0.0 ? "       ano" : "        ne";
    case ExplainKind::Text:
        return i.Text;
    case ExplainKind::Number:
        break;
    }
    return FixedField(i.Value, 10, i.Decimals) + (i.Unit.empty() ? "" : " " + i.Unit);
}

// An element's four tables at one hour, as the chain ends with them.
struct TElementLoads {
    // Filled by position from braces, so the order of the members has to match both callers.
    double Qor, Qok, Qsk, Qcelk;
};

// Follows one element from the sun to its total, adding only the groups that apply to it. The
// input must be the element's own, since the window and wall data are read from it, and the loads
// are printed as the caller gives them, without being summed again here.
TExplanation ExplainElement(const Input& input, const RoomInputs& room, const TElementBreakdown& b,
                            const TElementLoads& loads, CalcHour hour) {
    const TElementHour& e = b.Hours[hour];
    TExplanation x = HourOf(room, hour);
    if (b.OuterFacade) {
        if (b.HasWindows) {
            ExplainSun(x, room, e.WindowSun.Sun, e.WindowSun.SunUp);
            ExplainWindowSun(x, input, e.WindowSun);
            ExplainWindowConduction(x, input, b, e.WindowConduction);
        } else {
            // Without windows the sun is worked out afresh from the declination and the hour, and
            // the horizon test is made here, instead of taking either from the window's results.
            const TSun sun = SunAt(room.sunDeclination, static_cast<double>(hour));
            ExplainSun(x, room, sun, sun.Altitude >= MinSunAltitude);
        }
        // A facade without a wall part gets no wall group.
        if (b.HasWall) ExplainWall(x, input, b.WallDay, e.Wall);
    } else {
        ExplainInnerWall(x, input, e.InnerWall);
    }
    GroupBuilder(x, "total", "Celkem:")
        .Num("Qor", "Qor", loads.Qor, "W", 1)
        .Num("Qok", "Qok", loads.Qok, "W", 1)
        .Num("Qsk", "Qsk", loads.Qsk, "W", 1)
        .Num("Qcelk", "Qcelk = Qok + Qsk + Qor", loads.Qcelk, "W", 1);
    return x;
}

} // namespace

TExplanation ExplainElementHour(const Input& input, const RoomInputs& room,
                                const ElementValues& element, CalcHour hour) {
    return ExplainElement(
        input, room, element.breakdown,
        {element.qor[hour], element.qok[hour], element.qsk[hour], element.qcelk[hour]}, hour);
}

TExplanation ExplainRoomElementHour(const Input& input, const CalcState& calc,
                                    const TFacadeListEntry& element, const TElementBreakdown& b,
                                    CalcHour hour) {
    // The list entry supplies three of the loads and the breakdown the total, so both have to
    // belong to the same element.
    return ExplainElement(
        input, calc.inputs, b,
        {element.Qor[hour], element.Qok[hour], element.Qsk[hour], b.Hours[hour].Qcelk}, hour);
}

// Starts with the elements, then adds the internal loads and the sums. The two groups about
// accumulation come last and appear only at the hours they concern; one hour can have both.
TExplanation ExplainRoomHour(const Input& input, const CalcState& calc, const RoomFacades& room,
                             CalcHour hour) {
    TExplanation x = HourOf(calc.inputs, hour);
    for (const TFacadeListEntry& e : room.FacadeList) {
        // Every element's group carries the same key, by which ExplainJson gathers them into one
        // array. The name item keeps the text as stored, while the title drops its trailing
        // blanks.
        GroupBuilder(x, "elements", ElementTitle(e))
            .Num("number", "Cislo vypoctu", e.CalcNumber, kNone, 0)
            .Text("name", "Nazev", e.Name)
            .Text("kind", "Druh", e.OuterFacade ? "outer" : "inner")
            .Num("Qor", "Qor", e.Qor[hour], "W", 1)
            .Num("Qok", "Qok", e.Qok[hour], "W", 1)
            .Num("Qsk", "Qsk", e.Qsk[hour], "W", 1);
    }
    ExplainInternalLoads(x, input, calc, hour);
    GroupBuilder(x, "sum", "Mistnost celkem:")
        .Num("Qor", "Qor (soucet prvku)", calc.room.qor[hour], "W", 1)
        .Num("Qok", "Qok (soucet prvku)", calc.room.qok[hour], "W", 1)
        .Num("Qsk", "Qsk (soucet prvku)", calc.room.qsk[hour], "W", 1)
        .Num("Qvnitr", "Qvnitr", calc.room.qvnitr[hour], "W", 1)
        .Num("Qcelk", "Qcelk = Qor + Qok + Qsk + Qvnitr", calc.room.qcelk[hour], "W", 1);
    // The accumulation belongs to a single hour, so a room's other hours leave it out.
    if (calc.room.accumulationOn && calc.room.accumulation.DesignHour == hour)
        ExplainAccumulation(x, input, calc);
    if (RadiationCutAt(calc, hour)) ExplainCutRadiation(x, calc, hour);
    return x;
}

std::string ExplanationTitle(const TExplanation& explanation) {
    return "Rozbor hodiny " + std::to_string(explanation.ClockHour);
}

// Each group gives a line with its title and then one indented line per item left, label first and
// value after it.
std::vector<std::string> ExplanationLines(const TExplanation& explanation) {
    std::vector<std::string> lines;
    for (const TExplainGroup& g : explanation.Groups) {
        lines.push_back(g.Title);
        for (const TExplainItem& i : g.Items) {
            // An element's number, name and kind are in its title.
            if (i.Kind == ExplainKind::Text || i.Key == "number") continue;
            lines.push_back("  " + FitText(i.Label, kLabelWidth) + ValueText(i));
        }
    }
    return lines;
}

// The pointer leads into the explanation passed in, so it must not outlive that object or be used
// after its items change.
const TExplainItem* FindExplainItem(const TExplanation& explanation, const std::string& group,
                                    const std::string& key) {
    for (const TExplainGroup& g : explanation.Groups) {
        if (g.Key != group) continue;
        for (const TExplainItem& i : g.Items)
            if (i.Key == key) return &i;
        // The search ends at the first group with the key, so under "elements" only the room's
        // first element is looked at.
        return nullptr;
    }
    return nullptr;
}

} // namespace dvor
