// optiondoc: writes what the batch option table gives besides --help: the bash completion,
// the zsh completion and the OPTIONS of the man page, or puts those OPTIONS into the man
// page's source in place of the ones it holds (between its two marker lines).
//   optiondoc bash|zsh|man [OUTPUT]
//   optiondoc update-man docs/dvor35.1.md
#include "batch/BatchOptionTable.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace dvor;

namespace {

bool IsOption(const BatchOptionRow& row) {
    return row.name.starts_with('-');
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : separator) + w;
    return text;
}

// The option names of the rows that belong to any of the forms, each once, in table order.
std::vector<std::string> OptionNames(unsigned forms) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const BatchOptionRow& row : BatchOptionRows())
        if (IsOption(row) && (row.forms & forms) && seen.insert(std::string(row.name)).second)
            names.emplace_back(row.name);
    return names;
}

// An extension in any case, as a glob: "DAT" gives "[dD][aA][tT]".
std::string AnyCase(std::string_view extension) {
    std::string glob;
    for (char c : extension) {
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        glob += lower == upper ? std::string(1, c) : std::string{'[', lower, upper, ']'};
    }
    return glob;
}

// The extglob of a row's files, "@([dD][aA][tT])"; empty for any file.
std::string ExtensionPattern(const BatchOptionRow& row) {
    std::vector<std::string> globs;
    for (const std::string& ext : Words(row.offered))
        globs.push_back(AnyCase(ext));
    return Joined(globs, "|");
}

// The fixed words of an option in the rows of the forms, in table order.
std::vector<std::string> ChoicesIn(std::string_view name, unsigned forms) {
    std::vector<std::string> choices;
    for (const BatchOptionRow& row : BatchOptionRows())
        if (row.name == name && row.kind == BatchValue::Choice && (row.forms & forms))
            choices.emplace_back(row.value.substr(0, row.value.find(' ')));
    return choices;
}

const BatchOptionRow& RowOf(std::string_view name) {
    for (const BatchOptionRow& row : BatchOptionRows())
        if (row.name == name) return row;
    static const BatchOptionRow none{};
    return none;
}

std::string Bash() {
    std::ostringstream out;
    out << "# bash completion for dvor35 -*- shell-script -*-\n"
           "# Made by tools/optiondoc from the program's option table; do not edit.\n"
           "\n"
           "_dvor35()\n"
           "{\n"
           "    local cur prev words cword split\n"
           "    _init_completion -s || return\n"
           "\n"
           "    local project=\"\" to_project=\"\" import=\"\" merge=\"\" word\n"
           "    for word in \"${words[@]}\"; do\n"
           "        case $word in\n"
           "            --project | --project=*) project=1 ;;\n"
           "            --to-project) to_project=1 ;;\n"
           "            --import-gbxml | --import-gbxml=*) import=1 ;;\n"
           "            --merge-building | --merge-building=*) merge=1 ;;\n"
           "        esac\n"
           "    done\n"
           "\n"
           "    case $prev in\n";
    std::set<std::string> done;
    for (const BatchOptionRow& row : BatchOptionRows()) {
        if (!IsOption(row) || row.kind == BatchValue::None) continue;
        if (!done.insert(std::string(row.name)).second) continue;
        out << "        " << row.name << ")\n";
        if (row.kind == BatchValue::File) {
            const std::string pattern = ExtensionPattern(row);
            out << "            _filedir" << (pattern.empty() ? "" : " '" + pattern + "'") << "\n";
        } else {
            std::vector<std::string> choices;
            for (std::string_view c : BatchChoices(row.name))
                choices.emplace_back(c);
            // An import takes only its own words of an option it shares.
            const std::vector<std::string> imported = ChoicesIn(row.name, kFormGbxml);
            const bool narrower = !imported.empty() && imported != choices;
            if (narrower)
                out << "            if [[ $import ]]; then\n"
                       "                COMPREPLY=($(compgen -W '"
                    << Joined(imported, " ") << "' -- \"$cur\"))\n            else\n    ";
            if (!choices.empty())
                out << "            COMPREPLY=($(compgen -W '" << Joined(choices, " ")
                    << "' -- \"$cur\"))\n";
            if (narrower) out << "            fi\n";
        }
        out << "            return\n"
               "            ;;\n";
    }
    // "--chart facade N": the element's number is typed.
    out << "        facade)\n"
           "            [[ ${words[cword - 2]-} == --chart ]] && return\n"
           "            ;;\n"
           "    esac\n"
           "    $split && return\n"
           "\n"
           "    if [[ $cur == -* ]]; then\n"
           "        local options\n"
           "        if [[ $import ]]; then\n"
           "            options='"
        << Joined(OptionNames(kFormGbxml), " ")
        << "'\n"
           "        elif [[ $project ]]; then\n"
           "            options='"
        << Joined(OptionNames(kFormsOfAProject), " ")
        << "'\n"
           "        elif [[ $to_project ]]; then\n"
           "            options='"
        << Joined(OptionNames(kFormToProject), " ")
        << "'\n"
           "        else\n"
           "            options='"
        << Joined(OptionNames(~0u), " ")
        << "'\n"
           "        fi\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "\n"
           "    # The shards of a merge, or the room's input file and its further elements; a\n"
           "    # project and an import have none.\n"
           "    if [[ $merge ]]; then\n"
           "        _filedir '"
        << ExtensionPattern(RowOf("--merge-building"))
        << "'\n"
           "    elif [[ ! $project && ! $import ]]; then\n"
           "        _filedir '"
        << ExtensionPattern(RowOf("ROOM.DAT"))
        << "'\n"
           "    fi\n"
           "} &&\n"
           "    complete -F _dvor35 dvor35\n"
           "\n"
           "# ex: filetype=sh\n";
    return out.str();
}

// The first sentence of a row's text as a zsh description, inside the single quotes of the
// script and the brackets of the option's spec.
std::string ZshText(std::string_view text) {
    const std::size_t stop = text.find(". ");
    text = text.substr(0, stop == std::string_view::npos ? text.size() : stop);
    if (text.ends_with('.')) text.remove_suffix(1);
    std::string plain;
    for (char c : text) {
        if (c == '*') continue; // the man page's emphasis
        if (c == '\'')
            plain += "'\\''";
        else if (c == '[' || c == ']')
            plain += std::string("\\") + c;
        else
            plain += c;
    }
    return plain;
}

std::string Zsh() {
    std::ostringstream out;
    out << "#compdef dvor35\n"
           "# Made by tools/optiondoc from the program's option table; do not edit.\n"
           "\n"
           "# The shards of a merge, or the room's input file and its further elements.\n"
           "_dvor35_operands() {\n"
           "  if (( ${words[(I)--merge-building(|=*)]} )); then\n"
           "    _files -g \"*.(#i)("
        << Joined(Words(RowOf("--merge-building").offered), "|")
        << ")\"\n"
           "  else\n"
           "    _files -g \"*.(#i)("
        << Joined(Words(RowOf("ROOM.DAT").offered), "|")
        << ")\"\n"
           "  fi\n"
           "}\n"
           "\n"
           "_arguments -S \\\n";
    std::set<std::string> done;
    for (const BatchOptionRow& row : BatchOptionRows()) {
        if (!IsOption(row) || !done.insert(std::string(row.name)).second) continue;
        const bool repeated = row.name == "--inner";
        out << "  '" << (repeated ? "*" : "") << row.name;
        if (row.kind == BatchValue::None) {
            out << '[' << ZshText(row.manual) << "]' \\\n";
            continue;
        }
        // "--name=" takes "--name VALUE" and "--name=VALUE"; "-o+" "-o FILE" and "-oFILE".
        out << (row.name.size() > 2 ? "=" : "+") << '[' << ZshText(row.manual)
            << "]:" << (row.kind == BatchValue::Choice ? row.name.substr(2) : row.value) << ':';
        if (row.kind == BatchValue::File) {
            const std::vector<std::string> exts = Words(row.offered);
            if (exts.empty())
                out << "_files";
            else
                out << "_files -g \"*.(#i)(" << Joined(exts, "|") << ")\"";
        } else {
            std::vector<std::string> choices;
            for (std::string_view c : BatchChoices(row.name))
                choices.emplace_back(c);
            out << (choices.empty() ? " " : "(" + Joined(choices, " ") + ")");
        }
        out << "' \\\n";
    }
    out << "  '*:room and element files or shards:_dvor35_operands'\n";
    return out.str();
}

// The term of a row in the man page: names and fixed words bold, placeholders in italics.
std::string ManTerm(const BatchOptionRow& row) {
    if (!IsOption(row)) return "*" + std::string(row.name) + "*";
    std::string term = "**" + std::string(row.name) + "**";
    const std::vector<std::string> words = Words(row.value);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool fixed = row.kind == BatchValue::Choice && i == 0;
        term += fixed ? " **" + words[i] + "**" : " *" + words[i] + "*";
    }
    return term;
}

std::string Man() {
    std::ostringstream out;
    out << "# OPTIONS\n";
    bool first = true;
    BatchGroup group{};
    for (const BatchOptionRow& row : BatchOptionRows()) {
        if (first || row.group != group) out << "\n## " << BatchGroupTitle(row.group) << "\n";
        first = false;
        group = row.group;
        out << "\n" << ManTerm(row) << "\n:   " << row.manual << "\n";
    }
    return out.str();
}

constexpr std::string_view kManBegin = "<!-- The OPTIONS are made from the option table";
constexpr std::string_view kManEnd = "<!-- The end of the OPTIONS made from the option table.";

// The man page's source with the OPTIONS between its marker lines made anew.
int UpdateMan(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::size_t begin = source.find(kManBegin);
    const std::size_t end = source.find(kManEnd);
    const std::size_t afterBegin = source.find("-->\n", begin);
    if (begin == std::string::npos || end == std::string::npos || afterBegin > end) {
        std::cerr << path << ": no marker lines of the OPTIONS\n";
        return 1;
    }
    const std::string updated = source.substr(0, afterBegin + 4) + Man() + source.substr(end);
    if (updated == source) return 0;
    std::ofstream out(path, std::ios::binary);
    out << updated;
    return out.close(), out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "update-man" && argc == 3) return UpdateMan(argv[2]);
    std::string text;
    if (what == "bash")
        text = Bash();
    else if (what == "zsh")
        text = Zsh();
    else if (what == "man")
        text = Man();
    else {
        std::cerr << "usage: optiondoc bash|zsh|man [OUTPUT] | update-man MAN_SOURCE\n";
        return 2;
    }
    if (argc < 3) {
        std::cout << text;
        return std::cout ? 0 : 1;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << text;
    return file.close(), file ? 0 : 1;
}
