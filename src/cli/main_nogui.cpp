// The program without its window: only the command-line calls.

#include <iostream>

#include "cli/Cli.h"
#include "cli/CliRun.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = rzk::cli::RunCli(argc, argv)) return *status;
    std::cerr
        << "Rasenchronist wurde ohne Fenster gebaut und kennt nur die Aufrufe ohne Fenster.\n\n"
        << rzk::cli::UsageText();
    return rzk::cli::kExitUsage;
}
