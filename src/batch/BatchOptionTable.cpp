/*
 * Describes the options of the batch command line in one constant table and answers questions
 * about them: which words an option offers, in which forms it may stand, which command it asks for
 * and which row an argument belongs to. Most functions walk the table from top to bottom, so the
 * order of the rows shows in their answers. ArgumentNames decides whether a typed argument means a
 * given option, and both the search for a row and the choice of a form rest on it. BatchFormOf
 * keeps a short list of its own beside the table, which has to be kept in step by hand. Nothing
 * here changes after start, so the functions can be called in any order.
 */
#include "batch/BatchOptionTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dvor {

namespace {

using enum BatchValue;
using enum BatchGroup;

// The mask shared by the rows ROOM.DAT, ITEM and --inner, so that the files and the inner walls
// are listed for the same forms. The forms of a project and of a gbXML import are not named in it,
// as those take their building from one file given by an option.
constexpr unsigned kRoomFiles = kFormsOfARoom | kFormToProject; // ROOM.DAT and its elements

// An option with fixed choices has one row for each value: --report stands here nine times,
// --format six and --chart four. Rows of one name can differ in group and forms, so a question
// about an option has to look at all of them. Designated initializers must follow the order in
// which the struct declares its fields, and a field left out takes its default. BatchCommandKind
// is written in full because it shares names such as Room and Project with BatchGroup, whose names
// are already brought in above.
constexpr std::array kRows = {
    BatchOptionRow{.name = "--help",
                   .group = General,
                   .forms = kFormGeneral,
                   .manual = "Print the usage and the options, then exit."},
    BatchOptionRow{.name = "--version",
                   .group = General,
                   .forms = kFormGeneral,
                   .manual = "Print the program's version, then exit."},
    BatchOptionRow{.name = "--batch",
                   .group = General,
                   .forms = kFormsOfARoom | kFormProject | kFormToProject | kFormGbxml,
                   .help = "vypocet ulozene mistnosti bez obrazovky; nic se neuklada",
                   .manual =
                       "Calculate without the screen; every option below needs it. The batch mode "
                       "saves nothing of its own (no VORKAN.DAT, no VORKAN.CFG)."},
    BatchOptionRow{.name = "--config",
                   .kind = File,
                   .value = "FILE",
                   .offered = "CFG",
                   .group = General,
                   .forms = kFormRoom | kFormProject,
                   .help = "parametry ze souboru FILE (jinak VORKAN.CFG v pracovnim adresari)",
                   .manual =
                       "Read the settings from *FILE*, which must exist, instead of VORKAN.CFG in "
                       "the working directory (the defaults when that is missing)."},

    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "room",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "protokol mistnosti (vychozi)",
                   .manual = "The report of the room (the default)."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "facades",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "protokoly vsech prvku v poradi zadani",
                   .manual = "The report of every element, in the order given."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "all",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "protokoly prvku, pak protokol mistnosti",
                   .manual = "The reports of the elements, then the report of the room."},
    BatchOptionRow{.name = "--format",
                   .kind = Choice,
                   .value = "report",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "protokoly stejne jako pri zapisu do souboru (vychozi)",
                   .manual =
                       "The paged text reports, in code page 852, as the screen writes them to a "
                       "file (the default)."},
    BatchOptionRow{.name = "--format",
                   .kind = Choice,
                   .value = "json",
                   .group = Room,
                   .forms = kFormRoom | kFormProject | kFormGbxml,
                   .help = "hodinove tabulky a vysledky mistnosti a prvku jako JSON",
                   .manual =
                       "The hourly tables and the results of the room and its elements as JSON "
                       "(UTF-8)."},
    BatchOptionRow{.name = "--format",
                   .kind = Choice,
                   .value = "csv",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "hodinova tabulka mistnosti",
                   .manual = "The hourly table of the room as CSV (UTF-8)."},
    BatchOptionRow{.name = "--csv",
                   .kind = Choice,
                   .value = "cs",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "s --format csv pro cesky tabulkovy procesor: ';', desetinna\n"
                           "carka, UTF-8 s BOM, ceske hlavicky s jednotkami",
                   .manual = "With **--format csv**: the CSV as a spreadsheet in the Czech locale "
                             "reads it, ';' between the fields, a decimal comma, UTF-8 with a byte "
                             "order mark, Czech headers with their units."},
    BatchOptionRow{.name = "--explain",
                   .group = Room,
                   .forms = kFormRoom | kFormProject,
                   .help = "s formatem report nebo json i rozbor vypoctu kazde hodiny,\n"
                           "s projektem (--report room nebo all) rozbor kazde mistnosti\n"
                           "v hodine navrhove hodnoty jejiho rozhodujiciho mesice",
                   .manual =
                       "With **--format report** or **json**: the chain of every hour's value "
                       "too, the outdoor air's after the method's. With **--project** (and "
                       "**--report room** or **all**): each room's chain at the design hour of "
                       "its governing month, after that month's room report or as the member "
                       "**explain** of the room's JSON object."},

    BatchOptionRow{.name = "--format",
                   .kind = Choice,
                   .value = "svg",
                   .group = Drawing,
                   .forms = kFormRoomChart | kFormProjectChart,
                   .manual = "A chart as SVG (with **--chart**)."},
    BatchOptionRow{.name = "--format",
                   .kind = Choice,
                   .value = "png",
                   .group = Drawing,
                   .forms = kFormRoomChart | kFormProjectChart,
                   .manual = "A chart as PNG (with **--chart** and **-o**)."},
    BatchOptionRow{.name = "--format",
                   .kind = Choice,
                   .value = "pdf",
                   .group = Drawing,
                   .forms = kFormRoomPdf | kFormRoomChart | kFormProject | kFormProjectChart,
                   .help = "protokoly jako PDF (A4), za protokolem mistnosti jeji graf",
                   .manual =
                       "The reports as PDF on A4 pages, the room's chart after its report (with "
                       "**-o**); with **--chart**, the chart alone."},
    BatchOptionRow{.name = "--chart",
                   .kind = Choice,
                   .value = "room",
                   .group = Drawing,
                   .forms = kFormRoomChart,
                   .help = "graf hodinovych zatezi mistnosti (--format svg|png|pdf)",
                   .manual =
                       "The chart of the room's hourly loads, with **--format svg**, **png** or "
                       "**pdf**."},
    BatchOptionRow{.name = "--chart",
                   .kind = Choice,
                   .value = "facade N",
                   .group = Drawing,
                   .forms = kFormRoomChart,
                   .help = "graf prvku cislo N",
                   .manual = "The chart of element number *N*, counted from 1."},
    BatchOptionRow{.name = "--chart",
                   .kind = Choice,
                   .value = "months",
                   .group = Drawing,
                   .forms = kFormRoomChart | kFormProjectChart,
                   .help = "graf maxim mistnosti v mesicich 1 az 12",
                   .manual =
                       "The room's maximum in each month, January to December; for a project, "
                       "the building's."},
    BatchOptionRow{.name = "--chart",
                   .kind = Choice,
                   .value = "building",
                   .group = Drawing,
                   .forms = kFormRoomChart | kFormProjectChart,
                   .help = "graf hodinove zateze budovy (s projektem)",
                   .manual = "The building's coincident hourly load (with **--project**)."},
    BatchOptionRow{.name = "--size",
                   .kind = Text,
                   .value = "WxH",
                   .group = Drawing,
                   .forms = kFormRoomChart | kFormProjectChart,
                   .help = "velikost obrazku PNG v bodech (vychozi 1200x700)",
                   .manual =
                       "The size of a PNG picture in pixels, each from 16 to 10000 (the default "
                       "1200x700)."},

    BatchOptionRow{.name = "--print",
                   .group = Printing,
                   .forms = kFormRoomPrint,
                   .help = "protokol na vychozi tiskarnu CUPS misto vystupu",
                   .manual =
                       "Send the report to the default CUPS destination instead of an output, "
                       "with no **-o**."},
    BatchOptionRow{.name = "--print-format",
                   .kind = Text,
                   .value = "F",
                   .offered = "raw pdf",
                   .usageValue = "raw|pdf",
                   .group = Printing,
                   .forms = kFormRoomPrint,
                   .help = "raw: bajty protokolu (vychozi), pdf: protokol jako PDF;\n"
                           "bez volby plati promenna DVOR35_PRINT",
                   .manual =
                       "*raw*: the report's code-page bytes (the default); *pdf*: the report as "
                       "PDF. Without the option, **DVOR35_PRINT** decides."},

    BatchOptionRow{.name = "--project",
                   .kind = File,
                   .value = "FILE",
                   .offered = "json",
                   .usageValue = "FILE.json",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "projekt: mistnosti a jejich prvky v souboru JSON",
                   .manual =
                       "Calculate the rooms of a project, the JSON file *FILE* with the rooms "
                       "and their elements, instead of a room's files.",
                   .command = BatchCommandKind::Project},
    BatchOptionRow{.name = "--months",
                   .kind = Text,
                   .value = "LIST",
                   .offered = "all 1 2 3 4 5 6 7 8 9 10 11 12",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "kazda mistnost pro mesice LIST: 7, 4-9, 1,7,9 nebo all\n"
                           "(jinak pro mesic zadany u mistnosti, souhrny projektu\n"
                           "months, building, project, schedule pro vsech 12 mesicu)",
                   .manual =
                       "Calculate each room for the months *LIST*: one month (7), a range (4-9), "
                       "a list (1,7,9) or **all**; without it, for the room's own month, and the "
                       "project's summaries (**months**, **building**, **project**, "
                       "**schedule**) for all twelve months."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "months",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "pro kazdou mistnost maxima mesicu, rozhodujici mesic",
                   .manual = "For each room, the maximum of each month and the governing month."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "building",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "soucasna zatez budovy po mesicich a hodinach",
                   .manual =
                       "The building's coincident load per month beside the sum of the rooms' "
                       "design loads, then the hourly table of the peak month."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "air",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "venkovni vzduch a vlhkost mistnosti: prutoky, citelna a vazana\n"
                           "zatez po hodinach, privod vzduchu",
                   .manual = "For each room and month, the outdoor air and infiltration flows, "
                             "the sensible and latent loads hour by hour with their peaks, and "
                             "the supply airflow."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "systems",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "systemy mistnosti: soucasna zatez zdroje chladu po hodinach",
                   .manual = "For each system of rooms and for the building, the coincident "
                             "sensible, latent and outdoor air loads and flows per month, the "
                             "peak with its month and hour, and the peak month's hour table; "
                             "with **--rooms** and **--format json** the shard's sums for "
                             "**--merge-building**."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "project",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "projektova zprava jako PDF (A4; vychozi pro --format pdf)",
                   .manual =
                       "The project report, a typeset A4 document: title page, room schedule, "
                       "every room's inputs, hours and chart, and the building (with **--format "
                       "pdf**, whose default it is)."},
    BatchOptionRow{.name = "--report",
                   .kind = Choice,
                   .value = "schedule",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "prehled mistnosti jako CSV (s --format csv)",
                   .manual = "The room schedule, one line per room (with **--format csv**)."},
    BatchOptionRow{.name = "--author",
                   .kind = Text,
                   .value = "TEXT",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "zpracovatel na titulni strane projektove zpravy\n"
                           "(jinak Author z parametru projektu)",
                   .manual = "The author named on the project report's title page (without it, "
                             "**Author** of the project's parameters)."},
    BatchOptionRow{.name = "--threads",
                   .kind = Text,
                   .value = "N",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "pocet vlaken vypoctu projektu (vychozi vsechna jadra)",
                   .manual =
                       "Calculate the rooms on *N* threads (0 or none: all cores); the output is "
                       "the same for any *N*."},
    BatchOptionRow{.name = "--rooms",
                   .kind = Text,
                   .value = "N-M",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "jen mistnosti N az M projektu (dil); s --report building\n"
                           "--format json soucty dilu pro --merge-building",
                   .manual =
                       "Calculate only the rooms *N* to *M* (or *N* alone), counted from 1 in "
                       "project order: a shard of the project. With **--report building "
                       "--format json** the building carries the shard's sums for "
                       "**--merge-building**."},
    BatchOptionRow{.name = "--merge-building",
                   .kind = File,
                   .value = "SOUBOR ...",
                   .offered = "json",
                   .usageValue = "SHARD.json ...",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "secte dily budovy jako jeden vypocet projektu",
                   .manual =
                       "Add the shards' building JSON files (of **--rooms**), which together "
                       "cover the project's rooms once each, and write the building as one run "
                       "over the whole project writes it (report, JSON, CSV, PDF or its "
                       "charts).",
                   .command = BatchCommandKind::Merge},

    BatchOptionRow{.name = "--variants",
                   .kind = Text,
                   .value = "[NAME]",
                   .usageValue = "[NAME ...]",
                   .group = Project,
                   .forms = kFormProject,
                   .help = "varianty projektu (vychozi vsechny) vedle zakladu: mistnosti,\n"
                           "budova a rozdil; mesice LIST (vychozi vsechny)",
                   .manual = "Compare the project's design variants named (all without a name) "
                             "with the project as it is: each room's design value and governing "
                             "month, the building's peak and the differences, over the months of "
                             "**--months** (all twelve without it)."},
    BatchOptionRow{.name = "--advise",
                   .group = Project,
                   .forms = kFormProject | kFormRoom,
                   .help = "co nejvic snizi navrhovou zatez: kazda paka prepocitana,\n"
                           "pro mistnost a pro budovu; mesice LIST (vychozi vsechny)",
                   .manual = "Rank the levers that lower the design load most (shading, overhang, "
                             "fin, glass, window and wall U, lighting, equipment, mass), each "
                             "recalculated, for every room and for the building."},

    BatchOptionRow{.name = "--to-project",
                   .group = ToProject,
                   .forms = kFormToProject,
                   .help = "vstupni soubory mistnosti a prvku zapise jako projekt",
                   .manual = "Write the room's input files and its elements as a project (JSON) "
                             "instead of calculating them.",
                   .command = BatchCommandKind::ToProject},

    BatchOptionRow{.name = "--import-gbxml",
                   .kind = File,
                   .value = "F",
                   .offered = "xml",
                   .usageValue = "FILE.xml",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "budovu ze souboru gbXML F zapise jako projekt; souhrn importu\n"
                           "na standardni chybovy vystup (s --format json jako JSON)",
                   .manual = "Import the building of the gbXML file *F* and write it as a project "
                             "(to standard output without **-o**); the import's summary goes to "
                             "standard error, as JSON with **--format json**.",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--month",
                   .kind = Text,
                   .value = "M",
                   .offered = "1 2 3 4 5 6 7 8 9 10 11 12",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "mesic mistnosti z importu (vychozi 7)",
                   .manual = "The month of the imported rooms (the default 7).",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--hours",
                   .kind = Text,
                   .value = "A-B",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "provozni doba mistnosti z importu (vychozi 8-18)",
                   .manual = "The operating hours of the imported rooms, from *A* to *B* (the "
                             "default 8-18).",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--behind",
                   .kind = Text,
                   .value = "T",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "teplota za stenami k nekondicionovanym prostorum v C\n(vychozi 28)",
                   .manual = "The temperature behind the walls to unconditioned spaces, in "
                             "degrees C (the default 28).",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--plenum-temperature",
                   .kind = Text,
                   .value = "T",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "teplota v podstropnich prostorech nad mistnostmi v C\n"
                           "(vychozi jako --behind)",
                   .manual = "The temperature in the ceiling plenums above the rooms, in degrees "
                             "C (the default that of **--behind**).",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--frame",
                   .kind = Text,
                   .value = "F",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "sirka ramu oken v m, nejvyse ctvrtina strany (vychozi 0.05)",
                   .manual = "The width of the windows' frames in m, at most a quarter of a side "
                             "(the default 0.05).",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--thickness",
                   .kind = Text,
                   .value = "T",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "tloustka sten, jejichz konstrukce nema vrstvy, v m\n(vychozi 0.3)",
                   .manual = "The thickness of the walls whose construction has no layers, in m "
                             "(the default 0.3).",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--overshoot",
                   .kind = Text,
                   .value = "K",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "dovolene prekroceni vnitrni teploty mistnosti z importu v K,\n"
                           "0 az 10 (vychozi 1)",
                   .manual = "The overshoot of the imported rooms' indoor temperature, in K, 0 to "
                             "10 (the default 1), with which their storing mass reduces the load.",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--no-mass",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "bez akumulacni hmoty okoli z vrstev konstrukci",
                   .manual = "Import the rooms without the storing mass of their surroundings "
                             "(**SurroundMass** 0) instead of the mass of their inner surfaces' "
                             "layers.",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--keep-small",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "prvky pod 1 m2 ponecha, nesloucene s obdobnymi",
                   .manual = "Keep the elements under 1 m2 as they are instead of merging each "
                             "into an alike element of its room.",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--no-shades",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "bez markyz a zeber oken ze stinicich ploch",
                   .manual = "Import the windows without the overhangs and fins that the shading "
                             "surfaces in front of them give; the summary names the shades for "
                             "the shading to be entered by hand.",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--summary",
                   .kind = File,
                   .value = "FILE",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "souhrn importu do souboru FILE misto na standardni chybovy vystup",
                   .manual = "Write the import's summary to *FILE* instead of standard error; the "
                             "file is replaced only once the summary is written whole.",
                   .command = BatchCommandKind::Gbxml},
    BatchOptionRow{.name = "--summary-detail",
                   .group = Gbxml,
                   .forms = kFormGbxml,
                   .help = "v souhrnu i vynechane plochy jednotlive, kazda na radku",
                   .manual = "Follow the summary's counts of what was left out by the list of the "
                             "surfaces left out, one a line, each with its reason.",
                   .command = BatchCommandKind::Gbxml},

    BatchOptionRow{.name = "-o",
                   .kind = File,
                   .value = "FILE",
                   .group = Files,
                   .forms = kFormRoom | kFormRoomPdf | kFormRoomChart | kFormProject |
                            kFormToProject | kFormGbxml,
                   .help = "vystup do souboru FILE misto na standardni vystup",
                   .manual = "Write the output to *FILE* instead of standard output."},
    BatchOptionRow{.name = "ROOM.DAT",
                   .kind = File,
                   .offered = "DAT",
                   .group = Files,
                   .forms = kRoomFiles,
                   .help = "vstupni soubor mistnosti; jeho fasada je prvek cislo 1",
                   .manual = "The room's input file, as the screen saves it; its facade is element "
                             "number 1."},
    BatchOptionRow{.name = "ITEM",
                   .kind = File,
                   .offered = "DAT",
                   .group = Files,
                   .forms = kRoomFiles,
                   .help = "dalsi prvek: vstupni soubor fasady (nazev, orientace, okno, stena)\n"
                           "nebo --inner U,TB,W,H: vnitrni stena se soucinitelem prostupu\n"
                           "tepla U W/m2K, teplotou za stenou TB C, sirkou W m a vyskou H m",
                   .manual =
                       "A further element, in the order given: a facade's input file (its name, "
                       "orientation, window and wall), or **--inner**."},
    BatchOptionRow{.name = "--inner",
                   .kind = Text,
                   .value = "U,TB,W,H",
                   .group = Files,
                   .forms = kRoomFiles,
                   .manual =
                       "An inner wall as a further element: heat transfer coefficient *U* in "
                       "W/m2K, temperature behind the wall *TB* in degrees C, width *W* and height "
                       "*H* in m, within the ranges of the inner-wall dialog."},
};

} // namespace

// The span looks straight into the constant table and copies nothing. The table lives as long as
// the program, so a caller may keep the span, the rows and the texts in them. Rows come in the
// order written above, with the repeated names of --report, --format and --chart still separate; a
// caller that wants each option once has to join them itself.
std::span<const BatchOptionRow> BatchOptionRows() {
    return kRows;
}

// The titles are literals, so the returned view stays valid for the whole run. They are in English
// like the manual texts of the rows, while the help texts are in Czech.
std::string_view BatchGroupTitle(BatchGroup group) {
    // There is no default label, which lets a compiler that checks switches over enums point at a
    // group added without a title.
    switch (group) {
    case General:
        return "General";
    case Room:
        return "A room's output";
    case Drawing:
        return "Charts and PDF";
    case Printing:
        return "Printing";
    case Project:
        return "Projects";
    case ToProject:
        return "A room as a project";
    case Gbxml:
        return "Importing gbXML";
    case Files:
        return "Files and elements";
    }
    // Reached only by a value that has no case above; it gets an empty title instead of running
    // off the end of the function, which would be undefined.
    return "";
}

// Collects the words that can follow an option, from all rows of that name and in table order. For
// --chart this gives room, facade, months and building; for --print-format it gives raw and pdf.
// An unknown name, or an option with neither choices nor offered words, such as --threads, gives
// an empty list. The name has to be the bare option, without a value attached. The views point
// into the table's literals and outlive the call.
std::vector<std::string_view> BatchChoices(std::string_view name) {
    std::vector<std::string_view> choices;
    for (const BatchOptionRow& row : kRows) {
        // The walk goes on after a match, since the values of one option can lie far apart:
        // --format has its first three rows under Room and the others under Drawing.
        if (row.name != name) continue;
        // Only the part before the first blank is typed as the choice; what follows stands for a
        // further argument. "facade N" gives facade. A value without a blank, such as months,
        // makes find return npos, and substr then takes the whole word.
        if (row.kind == Choice) choices.push_back(row.value.substr(0, row.value.find(' ')));
        // Splits the offered words of a Text row at the blanks. For other kinds the loop starts
        // with an empty view and does nothing: the offered text of a File row, such as DAT or
        // json, is no word to be typed as the value, so it must not appear among the choices. With
        // "raw pdf" the first round adds raw and leaves pdf, the second adds pdf and leaves
        // nothing, which ends the loop.
        for (std::string_view offered = row.kind == Text ? row.offered : ""; !offered.empty();) {
            // The words have to be parted by exactly one blank. Two in a row would put an empty
            // word into the list, because the second blank would then be found at position 0.
            const std::size_t blank = offered.find(' ');
            choices.push_back(offered.substr(0, blank));
            // The last word has no blank after it and needs its own case. npos + 1 wraps round to
            // 0, so without the test substr would return the same word again and the loop would
            // never end.
            offered = blank == std::string_view::npos ? "" : offered.substr(blank + 1);
        }
    }
    return choices;
}

// Tells options from file names and placeholders by the first character alone. ROOM.DAT and ITEM
// are rows of the table but no options by this test, which keeps BatchOptionOf from matching them.
// An empty word is no option. A lone "-" counts as one, and so does a negative number such as -5,
// so a caller that expects a value should take it before asking here.
bool IsOptionName(std::string_view word) {
    return word.starts_with('-');
}

// Tells whether an argument as typed means the option of this name, with or without a value
// attached. A plain comparison of beginnings would not do, as some names begin with others:
// --months with --month, --print-format with --print, --summary-detail with --summary. For
// --months against --month the character at index 7 is 's', neither the end nor '=', so the answer
// is no.
bool ArgumentNames(std::string_view argument, std::string_view name) {
    // Also guards the index below: past this line the argument is at least as long as the name.
    if (!argument.starts_with(name)) return false;
    // A name of two characters is taken as short by its length alone, and its value may follow
    // without '='. So "-o" and "-oout.pdf" both name -o. A new short option must therefore not be
    // the beginning of another option's name.
    if (name.size() == 2) return true; // a short option
    // The length is compared first, so the character after the name is read only where there is
    // one. "--size" passes by its length, "--size=800x600" by the '=' at index 6, and "--sizes"
    // fails both.
    return argument.size() == name.size() || argument[name.size()] == '=';
}

// Tells whether an option may stand in at least one of the forms given as a mask of bits. The rows
// of a name count together: --format is listed for kFormGbxml only through its json row and for
// kFormRoomPdf only through its pdf row, so looking at the first row alone would refuse both. The
// answer is for the option, not for a certain value of it. The name must be bare, as
// "--format=json" equals no row's name; an empty mask gives false.
bool BatchOptionIn(std::string_view name, unsigned forms) {
    return std::any_of(kRows.begin(), kRows.end(), [&](const BatchOptionRow& row) {
        // Bits are tested with &, so one form in common is enough; the mask need not be covered
        // whole.
        return row.name == name && (row.forms & forms);
    });
}

// Finds the form a command line is written in from the options that decide it, wherever they stand
// among the arguments. It takes the arguments as typed, so "--size=800x600" counts just as
// "--size" does. It looks at names and not at values: it never answers with kFormRoomPdf or
// kFormProjectChart, even when --format pdf or a project's --chart is given. A caller that needs
// that distinction has to make it itself.
BatchForm BatchFormOf(std::span<const std::string> args) {
    // The order is the order of precedence, as the first option found decides. With "--chart
    // months --project p.json" the form is kFormProject, although --chart comes first on the line,
    // because --project stands earlier here. Moving --chart above --project would turn a project's
    // chart line into a room's. --print-format and --size are listed too, so either one alone is
    // enough to tell the form. These names repeat those in kRows; an option renamed there has to
    // be renamed here as well.
    constexpr std::pair<std::string_view, BatchForm> kChosen[] = {
        {"--import-gbxml", kFormGbxml},     {"--project", kFormProject},
        {"--to-project", kFormToProject},   {"--print", kFormRoomPrint},
        {"--print-format", kFormRoomPrint}, {"--chart", kFormRoomChart},
        {"--size", kFormRoomChart}};
    for (const auto& [option, form] : kChosen) {
        // A copy by name: not every compiler lets a lambda capture a structured binding.
        const std::string_view name = option;
        // The lambda takes a string_view, which each string converts to without a copy; the view
        // is used only during the call.
        if (std::any_of(args.begin(), args.end(),
                        [name](std::string_view arg) { return ArgumentNames(arg, name); }))
            return form;
    }
    // None of the deciding options was given, which includes an empty list of arguments; the line
    // is then read as that of a room.
    return kFormRoom;
}

// Chooses the command as the greatest among Room and the commands of the rows whose options were
// given. Unlike BatchFormOf it compares whole names, so the list must hold bare option names:
// "--project=p.json" would not be found. The order on the command line and repeated options make
// no difference. An option that only refines a command can choose it as well: --month alone gives
// Gbxml if that ranks above Room, which lets its parse function answer for the line.
BatchCommandKind BatchCommandOf(std::span<const std::string> given) {
    BatchCommandKind command = BatchCommandKind::Room;
    // Where options of several commands are given, the order of the enumerators in
    // BatchCommandKind decides, not the order of the rows. A change to that order changes which
    // command wins. The comparison stands before the search, so rows that could not raise the
    // result are passed over without looking through the given names.
    for (const BatchOptionRow& row : kRows)
        if (row.command > command && std::find(given.begin(), given.end(), row.name) != given.end())
            command = row.command;
    return command;
}

// Finds the row of an argument as typed, with or without an attached value, or null when no option
// matches. For an option with several rows it returns the first: "--report=air" gives the row
// whose value is room. What is the same in all rows of a name, such as its kind, can be read from
// the result; for the values and the forms BatchChoices and BatchOptionIn look at every row. The
// pointer leads into the constant table, so it stays valid and must not be deleted.
const BatchOptionRow* BatchOptionOf(std::string_view argument) {
    // The test on the row's name keeps out the placeholders ROOM.DAT and ITEM. Without it a file
    // that is really called ROOM.DAT would be taken for an option.
    for (const BatchOptionRow& row : kRows)
        if (IsOptionName(row.name) && ArgumentNames(argument, row.name)) return &row;
    // File names end here, and so do mistyped options; the caller can tell the two apart with
    // IsOptionName.
    return nullptr;
}

} // namespace dvor
