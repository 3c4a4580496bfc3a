// helpc: compiles the help source into the help file.
//   helpc [--all] [--width N] SOURCE OUTPUT
#include "help/HelpCompiler.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace dvor;

int main(int argc, char** argv) {
    CLI::App app("Prekladac napovedy: zdroj napovedy -> soubor napovedy");
    std::string source;
    std::string output;
    // CLI11 keeps references to these variables and fills them while parsing; an option not given
    // keeps its default.
    THelpCompileOptions options;
    app.add_option("source", source, "zdrojovy text napovedy")->required();
    app.add_option("output", output, "vysledny soubor napovedy")->required();
    app.add_flag("--all", options.requireAllContexts, "kazdy kontext musi mit tema");
    // Both ends are allowed: 255 passes, 0 and 256 fail the parse.
    app.add_option("--width", options.maxLineWidth, "nejvetsi sirka radku okna napovedy")
        ->check(CLI::Range(1, 255));
    // Returns from main on a bad argument or --help, so nothing is compiled then.
    CLI11_PARSE(app, argc, argv);
    return CompileHelpFile(source, output, options, std::cerr) ? 0 : 1;
}
