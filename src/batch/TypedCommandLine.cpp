#include "batch/TypedCommandLine.h"

#include "batch/BatchUsageText.h"
#include "text/QuotedName.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <utility>

namespace dvor {

namespace {

// A value as a reason shows it: on one line, no control byte reaching the terminal.
std::string Shown(std::string_view value) {
    return QuotedName(value);
}

// Whether an argument is an option whose value is the next argument.
bool TakesNext(std::string_view arg) {
    const BatchOptionRow* row = BatchOptionOf(arg);
    return row && row->kind != BatchValue::None && row->name != "--merge-building" &&
           arg.size() == row->name.size();
}

// The arguments as CLI11 is to read them: "--chart facade N" as one value, "facade:N", so
// that N is not taken for a file; "--merge-building=S" as the option and its first shard.
std::vector<std::string> Arguments(int argc, const char* const argv[]) {
    std::vector<std::string> args(argv, argv + argc);
    constexpr std::string_view kMerge = "--merge-building=";
    for (std::size_t i = 0; i + 2 < args.size(); ++i)
        if (args[i] == "--chart" && args[i + 1] == "facade") {
            args[i + 1] += ":" + args[i + 2];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        }
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i)
        if (args[i].starts_with(kMerge) && !TakesNext(args[i - 1])) {
            std::string shard = args[i].substr(kMerge.size());
            args[i].resize(kMerge.size() - 1);
            args.insert(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(shard));
        }
    return args;
}

bool Names(const std::vector<std::string>& args, std::string_view name) {
    return std::any_of(args.begin(), args.end(),
                       [name](std::string_view arg) { return ArgumentNames(arg, name); });
}

// Whether a name given to --variants is empty: CLI11 reads "--variants ''" as --variants
// alone, which asks for every variant.
bool EmptyVariantName(const std::vector<std::string>& args) {
    bool names = false; // the arguments after --variants, up to the next option
    for (const std::string& arg : args) {
        if (arg == "--variants=" || (names && arg.empty())) return true;
        if (arg.starts_with('-')) names = arg == "--variants";
    }
    return false;
}

// Why CLI11 refused the arguments (without the program's name): an option it does not know,
// one without its value, one given twice, a thread count that is no count.
std::string ParseFailure(const std::vector<std::string>& args) {
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (arg.size() < 2 || arg[0] != '-') continue;
        const BatchOptionRow* row = BatchOptionOf(arg);
        if (!row) return "neznama volba " + Shown(arg);
        // The shards of --merge-building are the line's files.
        if (row->kind == BatchValue::None || row->name == "--merge-building") continue;
        const bool attached = arg.size() > row->name.size();
        if (!attached && i + 1 == args.size()) return std::string(row->name) + " potrebuje hodnotu";
        const std::string_view value =
            attached ? arg.substr(row->name.size() + (arg[row->name.size()] == '=' ? 1 : 0))
                     : std::string_view(args[i + 1]);
        if (!attached) ++i;
        if (row->name == "--threads" &&
            (value.empty() ||
             !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })))
            return "--threads " + Shown(value) + ": pocet vlaken je cele cislo (0: vsechna jadra)";
        if (row->name == "--inner") continue; // one wall each time
        if (std::find(seen.begin(), seen.end(), row->name) != seen.end())
            return "volba " + std::string(row->name) + " je zadana vicekrat";
        seen.push_back(row->name);
    }
    return "chybny prikazovy radek";
}

// The options a line names, set up for CLI11 to read into the typed line. Setting up an option
// is most of CLI11's work on a short command line; one that no argument names can match no
// argument, and reads as one that was not given. The ones a long command line repeats come
// first, as CLI11 looks each argument up in the order the options were added.
class NamedOptions {
  public:
    NamedOptions(const std::vector<std::string>& args, TypedCommandLine& t) : args_(args), t_(t) {
        app_.set_help_flag();
        inner_ = Option("--inner", inner_texts_);
        if (inner_) inner_->allow_extra_args(false);
        files_ = app_.add_option("files", file_texts_);
        Flag("--help", t.help);
        Flag("--version", t.version);
        Flag("--batch", t.batch);
        Option("--config", t.config);
        Option("--report", t.report);
        Option("--format", t.format);
        Option("-o", t.out);
        Flag("--explain", t.explain);
        Option("--chart", t.chart);
        Option("--size", t.size);
        Flag("--print", t.print);
        Option("--print-format", t.printFormat);
        Option("--project", t.project);
        Option("--months", t.months);
        Option("--threads", t.threads);
        Option("--author", t.author);
        Option("--csv", t.csv);
        Flag("--to-project", t.toProject);
        Option("--rooms", t.rooms);
        // The shards are the line's files, wherever the options stand.
        Flag("--merge-building", t.merge);
        for (const auto& [name, text] : {std::pair{"--import-gbxml", &t.gbxmlFile},
                                         {"--month", &t.gbxml.month},
                                         {"--hours", &t.gbxml.hours},
                                         {"--behind", &t.gbxml.behind},
                                         {"--plenum-temperature", &t.gbxml.plenum},
                                         {"--frame", &t.gbxml.frame},
                                         {"--thickness", &t.gbxml.thickness},
                                         {"--overshoot", &t.gbxml.overshoot},
                                         {"--summary", &t.gbxml.summary}})
            if (Option(name, *text)) imports_.push_back(name);
        Flag("--no-mass", t.gbxml.noMass);
        Flag("--no-shades", t.gbxml.noShades);
        Flag("--keep-small", t.gbxml.keepSmall);
        Flag("--summary-detail", t.gbxml.summaryDetail);
        if (CLI::Option* variants = Option("--variants", t.variants)) variants->expected(0, -1);
        Flag("--advise", t.advise);
    }

    // CLI11 takes the arguments from the back of the list, without the program's name.
    bool Parse() {
        std::vector<std::string> reversed(args_.rbegin(), args_.rend());
        if (!reversed.empty()) reversed.pop_back();
        try {
            app_.parse(std::move(reversed));
        } catch (const CLI::ParseError&) {
            return false;
        }
        return true;
    }

    // What was read: the options given, then the files and the inner walls in their order,
    // as CLI11 records every value in the order it was read.
    void Collect() {
        for (const CLI::Option* opt : app_.get_options()) {
            if (opt->get_name() == "--import-gbxml") t_.importFileGiven = opt->count() > 0;
            if (opt->count() > 0 ||
                std::find(imports_.begin(), imports_.end(), opt->get_name()) != imports_.end())
                t_.given.push_back(opt->get_name());
        }
        std::size_t nextFile = 0, nextInner = 0;
        for (const CLI::Option* opt : app_.parse_order()) {
            if (opt == files_ && nextFile < file_texts_.size())
                t_.items.push_back({false, std::move(file_texts_[nextFile++])});
            else if (opt == inner_ && nextInner < inner_texts_.size())
                t_.items.push_back({true, std::move(inner_texts_[nextInner++])});
        }
        t_.files = file_texts_.size();
        t_.innerWalls = inner_texts_.size();
    }

  private:
    template <class T> CLI::Option* Option(const char* name, T& variable) {
        return Names(args_, name) ? app_.add_option(name, variable) : nullptr;
    }
    void Flag(const char* name, bool& variable) {
        if (Names(args_, name)) app_.add_flag(name, variable);
    }

    const std::vector<std::string>& args_;
    TypedCommandLine& t_;
    CLI::App app_{"VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548", "dvor35"};
    std::vector<std::string> inner_texts_, file_texts_;
    CLI::Option* inner_ = nullptr;
    CLI::Option* files_ = nullptr;
    std::vector<std::string> imports_; // the import's options, named
};

} // namespace

bool TypedCommandLine::Given(std::string_view name) const {
    return std::find(given.begin(), given.end(), name) != given.end();
}

BatchError Refused(const std::string& reason, BatchForm form) {
    return {reason + "\npouziti: dvor35 " + BatchUsage(form), kBatchInputError};
}

BatchOr<TypedCommandLine> ReadCommandLine(int argc, const char* const argv[]) {
    const std::vector<std::string> args = Arguments(argc, argv);
    TypedCommandLine t;
    t.form = BatchFormOf(args);
    NamedOptions options(args, t);
    if (!options.Parse())
        return Refused(ParseFailure({args.begin() + (args.empty() ? 0 : 1), args.end()}), t.form);
    options.Collect();
    t.variantsGiven =
        static_cast<std::size_t>(std::count_if(args.begin(), args.end(), [](std::string_view arg) {
            return ArgumentNames(arg, "--variants");
        }));
    t.emptyVariantName = EmptyVariantName(args);
    return t;
}

} // namespace dvor
