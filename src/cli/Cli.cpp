#include "cli/Cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "cli/Export.h"
#include "cli/Ops.h"
#include "cli/SeasonJson.h"
#include "cli/SeasonsView.h"
#include "core/views/StandingsText.h"
#include "core/views/View.h"
#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/MenuState.h"
#include "core/data/TableFile.h"

namespace rzk::cli {

namespace {

constexpr const char* kDamagedFile =
    "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format";

constexpr const char* kUsageWindow =
    "  rasenchronist [DATEI]\n"
    "      Öffnet das Hauptfenster, mit DATEI geladen.\n";
constexpr const char* kUsageShow =
    "  rasenchronist show DATEI [--json]\n"
    "      Gibt die Kopfzeilen und den Tabellenstand als Text aus,\n"
    "      mit --json die ganze Saison als JSON.\n";
constexpr const char* kUsageImport =
    "  rasenchronist import JSON_DATEI --out DATEI\n"
    "      Schreibt aus JSON (wie von show --json) eine Tabellendatei.\n";
constexpr const char* kUsageApply =
    "  rasenchronist apply [DATEI] --ops OPS_JSON --out DATEI [--today T.M.JJJJ]\n"
    "      Führt die Operationen aus OPS_JSON nacheinander aus, wie ihre Dialoge\n"
    "      es beim Bestätigen tun, und speichert das Ergebnis in --out. Ohne DATEI\n"
    "      muss die erste Operation new_table sein. --today legt das heutige Datum fest.\n";
constexpr const char* kUsageView =
    "  rasenchronist view DATEI NAME [ARGUMENTE] [--json]\n"
    "      Gibt aus, was der Anzeigedialog NAME zeigt, als Text oder mit --json\n"
    "      nach Kontrollnummern. NAME ist einer von:\n";
constexpr const char* kUsageStatus =
    "Rückgabewerte: 0 Erfolg, 1 Datei nicht lesbar oder ungültig, 2 falscher Aufruf,\n"
    "3 Operation abgelehnt, 4 Prüfung fand Unstimmigkeiten. --help zeigt bei jedem Aufruf diese Hilfe.\n";

// The view call's usage with every view's name and arguments.
std::string ViewUsage() {
    std::string text = kUsageView;
    for (const auto& [name, spec] : Views())
        text += "        " + name + (spec.args.empty() ? "" : " " + spec.args) + "  (" +
                spec.description + ")\n";
    return text;
}

}  // namespace

std::string CallUsage(const std::string& call) {
    return "Aufruf:\n" + call + "\n" + kUsageStatus;
}

namespace {

// ---- arguments ----

struct Syntax {
    std::string name;                    // the call, for messages
    std::string usage;                   // its usage lines
    std::set<std::string> valueOptions;  // --name VALUE or --name=VALUE
    std::set<std::string> switches;      // --name
    std::size_t minFiles;
    std::size_t maxFiles;
};

struct Arguments {
    std::vector<std::string> files;
    std::map<std::string, std::string> values;
    std::set<std::string> switches;
};

bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

// Reads the arguments after the call's name; an empty text means success.
std::string Parse(const std::vector<std::string>& args, const Syntax& syntax, Arguments& parsed) {
    bool optionsEnd = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnd || a.size() < 2 || a[0] != '-') {
            parsed.files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnd = true;
            continue;
        }
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (syntax.valueOptions.count(name)) {
            std::string value;
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return "Zu " + name + " fehlt der Wert.";
            }
            if (value.empty()) return "Zu " + name + " fehlt der Wert.";
            if (!parsed.values.emplace(name, value).second)
                return name + " ist mehrfach angegeben.";
        } else if (syntax.switches.count(name) && eq == std::string::npos) {
            parsed.switches.insert(name);
        } else {
            return "Unbekannte Option „" + a + "“ für " + syntax.name + ".";
        }
    }
    if (parsed.files.size() < syntax.minFiles) return "Es fehlt die Datei.";
    if (parsed.files.size() > syntax.maxFiles)
        return "Zu viele Dateien angegeben: „" + parsed.files[syntax.maxFiles] + "“.";
    return {};
}

}  // namespace

int UsageError(std::ostream& err, const std::string& problem, const std::string& usage) {
    err << problem << "\n\n" << CallUsage(usage);
    return kExitUsage;
}

namespace {

// ---- files ----

// Why a file cannot be read, in German.
std::string ReadProblem(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return "Die Datei gibt es nicht.";
        case EACCES:
        case EPERM: return "Keine Berechtigung.";
        case EISDIR: return "Unter diesem Namen gibt es ein Verzeichnis.";
        case EIO: return "Lesefehler des Datenträgers.";
        default: return "Lesefehler (errno " + std::to_string(error) + ").";
    }
}

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

int CannotRead(std::ostream& err, const std::string& path, int error) {
    err << "Die Datei " << Quoted(path) << " kann nicht gelesen werden: " << ReadProblem(error)
        << "\n";
    return kExitBadFile;
}

// The whole file, but never much more than `limit` bytes, so that an oversized
// input is recognised without holding all of it. On failure `error` is set
// (EFBIG: larger than `limit`).
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) ||
                                  (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit))) {
        ::close(fd);
        error = S_ISDIR(st.st_mode) ? EISDIR : EFBIG;  // a file too large is not read at all
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace

// Standard output that cannot take the text (a full disk, a closed stream)
// is a failure, not a silent success.
int Written(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return kExitOk;
    err << "Die Ausgabe kann nicht geschrieben werden (Standardausgabe voll oder geschlossen).\n";
    return kExitBadFile;
}

namespace {

int Save(std::ostream& err, const std::string& path, const LeagueTable& table) {
    std::string reason;
    if (SaveTableFile(path, table, &reason)) return kExitOk;
    err << "Die Tabellendatei " << Quoted(path) << " kann nicht gespeichert werden"
        << (reason.empty() ? "." : ": " + reason) << "\n";
    return kExitBadFile;
}

// ---- the calls ----

int Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Syntax syntax{"show", kUsageShow, {}, {"--json"}, 1, 1};
    Arguments a;
    if (std::string problem = Parse(args, syntax, a); !problem.empty())
        return UsageError(err, problem, syntax.usage);
    const std::optional<LeagueTable> table = LoadForCall(a.files[0], err);
    if (!table) return kExitBadFile;
    if (a.switches.count("--json"))
        out << FormatJson(SeasonToJson(*table));
    else
        out << StandingsText(*table);
    return Written(out, err);
}

int Import(const std::vector<std::string>& args, std::ostream& err) {
    const Syntax syntax{"import", kUsageImport, {"--out"}, {}, 1, 1};
    Arguments a;
    if (std::string problem = Parse(args, syntax, a); !problem.empty())
        return UsageError(err, problem, syntax.usage);
    if (!a.values.count("--out")) return UsageError(err, "Es fehlt --out DATEI.", syntax.usage);
    const std::string& source = a.files[0];
    int readError = 0;
    const std::optional<std::string> text = ReadWholeFile(source, kMaxJsonBytes, readError);
    if (!text && readError != EFBIG) return CannotRead(err, source, readError);
    std::string problem = text ? "" : JsonTooLargeText(source);
    const std::optional<nlohmann::json> json =
        text ? ParseJsonInput(*text, source, problem) : std::nullopt;
    if (!json) {
        err << problem << "\n";
        return kExitBadFile;
    }
    LeagueTable table;
    try {
        table = SeasonFromJson(*json);
    } catch (const SeasonJsonError& e) {
        err << "Die Datei " << Quoted(source) << " ergibt keine gültige Tabelle: " << e.what()
            << "\n";
        return kExitBadFile;
    }
    return Save(err, a.values["--out"], table);
}

// The open season as the load command leaves it.
bool LoadInto(Document& doc, const std::string& path, std::ostream& err) {
    std::optional<LeagueTable> table = LoadForCall(path, err);
    if (!table) return false;
    doc.season = std::move(*table);
    doc.modified = false;
    doc.untitled = false;
    doc.tablePath = path;
    RestoreMenuState(doc.menu, doc.season->header);
    return true;
}

int Apply(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Syntax syntax{"apply", kUsageApply, {"--ops", "--out", "--today"}, {}, 0, 1};
    Arguments a;
    if (std::string problem = Parse(args, syntax, a); !problem.empty())
        return UsageError(err, problem, syntax.usage);
    if (!a.values.count("--ops")) return UsageError(err, "Es fehlt --ops OPS_JSON.", syntax.usage);
    if (!a.values.count("--out")) return UsageError(err, "Es fehlt --out DATEI.", syntax.usage);

    Date today = Today();
    if (auto it = a.values.find("--today"); it != a.values.end()) {
        const std::optional<Date> given = ParseDate(it->second);
        if (!given)
            return UsageError(err,
                              "Ungültiges Datum " + Quoted(it->second) +
                                  " für --today (erwartet T.M.JJJJ, z. B. 5.3.1996).",
                              syntax.usage);
        today = *given;
    }

    const std::string& opsPath = a.values["--ops"];
    int readError = 0;
    const std::optional<std::string> opsText = ReadWholeFile(opsPath, kMaxJsonBytes, readError);
    if (!opsText && readError != EFBIG) return CannotRead(err, opsPath, readError);
    std::string problem = opsText ? "" : JsonTooLargeText(opsPath);
    const std::optional<nlohmann::json> parsed =
        opsText ? ParseJsonInput(*opsText, opsPath, problem) : std::nullopt;
    if (!parsed) return UsageError(err, problem, syntax.usage);
    const nlohmann::json& ops = *parsed;
    if (!ops.is_array())
        return UsageError(err, "Die Operationen müssen eine JSON-Liste von Objekten sein.",
                          syntax.usage);

    // Every operation must be known before the first one runs.
    const auto& known = Operations();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string which = "Operation " + std::to_string(i + 1);
        const nlohmann::json& op = ops[i];
        if (!op.is_object() || !op.contains("op") || !op["op"].is_string())
            return UsageError(err, which + " ist kein Objekt mit einem Text „op“.", syntax.usage);
        const std::string name = op["op"].get<std::string>();
        if (!known.count(name))
            return UsageError(err, which + ": unbekannte Operation " + Quoted(name) + ".",
                              syntax.usage);
        names.push_back(name);
    }

    Document doc;
    if (a.files.empty()) {
        if (names.empty() || names.front() != "new_table")
            return UsageError(err, "Ohne Tabellendatei muss die erste Operation „new_table“ sein.",
                              syntax.usage);
    } else if (!LoadInto(doc, a.files[0], err)) {
        return kExitBadFile;
    }

    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string which = "Operation " + std::to_string(i + 1) + " (" + names[i] + ")";
        Outcome outcome;
        try {
            outcome = known.at(names[i])(doc, ops[i], today);
        } catch (const OpUsageError& e) {
            return UsageError(err, which + ": " + e.what(), syntax.usage);
        } catch (const nlohmann::json::exception& e) {
            return UsageError(err, which + ": fehlerhafte Angaben (" + e.what() + ").",
                              syntax.usage);
        }
        if (!outcome.ok()) {
            err << which << " abgelehnt: " << outcome.refusal->text << "\n";
            return kExitRefused;
        }
        for (const std::string& note : outcome.notes) out << which << ": " << note << "\n";
    }

    if (!doc.isOpen()) {  // only when an operation closed the season without a new one
        err << "Nach den Operationen ist keine Tabelle offen; es wird nichts gespeichert.\n";
        return kExitRefused;
    }
    StoreMenuState(doc.menu, doc.season->header);
    return Save(err, a.values["--out"], *doc.season);
}

int ViewCall(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // FILE and NAME come first; the view decides how many arguments follow.
    std::set<std::string> valueOptions;
    for (const auto& [name, spec] : Views())
        valueOptions.insert(spec.valueOptions.begin(), spec.valueOptions.end());
    const std::string usage = ViewUsage();
    const Syntax syntax{"view", usage, valueOptions, {"--json"}, 2, std::size_t(-1)};
    Arguments a;
    if (std::string problem = Parse(args, syntax, a); !problem.empty())
        return UsageError(err, problem, usage);
    const auto found = Views().find(a.files[1]);
    if (found == Views().end())
        return UsageError(err, "Unbekannte Ansicht " + Quoted(a.files[1]) + ".", usage);
    const ViewSpec& spec = found->second;
    ViewArgs viewArgs;
    viewArgs.args.assign(a.files.begin() + 2, a.files.end());
    if (viewArgs.args.size() < spec.minArgs || viewArgs.args.size() > spec.maxArgs)
        return UsageError(err,
                          "Die Ansicht " + Quoted(found->first) + " erwartet " +
                              (spec.args.empty() ? std::string("keine Argumente") : spec.args) + ".",
                          usage);
    for (const auto& [option, value] : a.values) {
        if (std::find(spec.valueOptions.begin(), spec.valueOptions.end(), option) ==
            spec.valueOptions.end())
            return UsageError(err, option + " gilt nicht für die Ansicht " + Quoted(found->first) + ".",
                              usage);
        viewArgs.options[option] = value;
    }
    const std::optional<LeagueTable> table = LoadForCall(a.files[0], err);
    if (!table) return kExitBadFile;
    View view;
    try {
        view = spec.make(*table, viewArgs);
    } catch (const ViewRefused& e) {
        err << e.what() << "\n";
        return kExitRefused;
    }
    if (a.switches.count("--json"))
        out << FormatJson(ViewToJson(view));
    else
        out << ViewToText(view);
    return Written(out, err);
}

}  // namespace

std::optional<LeagueTable> LoadForCall(const std::string& path, std::ostream& err) {
    struct stat st {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error = fd < 0 ? errno : EISDIR;
        if (fd >= 0) ::close(fd);
        CannotRead(err, path, error);
        return std::nullopt;
    }
    ::close(fd);
    std::optional<LeagueTable> table = LoadTableFile(path);
    if (!table) err << kDamagedFile << "\n";
    return table;
}

std::optional<std::string> WindowFile(const std::vector<std::string>& args) {
    if (args.size() == 1 && !args[0].empty() && args[0][0] != '-') return args[0];
    if (args.size() == 2 && args[0] == "--" && !args[1].empty()) return args[1];
    return std::nullopt;
}

std::string UsageText() {
    return std::string("Aufruf:\n") + kUsageWindow + kUsageShow + kUsageImport + kUsageApply +
           ViewUsage() + ExportUsage() + CheckUsage() + SeasonsViewUsage() + "\n" + kUsageStatus;
}

std::optional<int> Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::string& call = args[0];
    const std::map<std::string, std::string> usages{{"show", kUsageShow},
                                                    {"import", kUsageImport},
                                                    {"apply", kUsageApply},
                                                    {"view", ViewUsage()},
                                                    {"check", CheckUsage()}};
    if (auto it = usages.find(call); it != usages.end() && AsksForHelp(args)) {
        out << CallUsage(it->second);
        return kExitOk;
    }
    if (call == "show") return Show(args, out, err);
    if (call == "import") return Import(args, err);
    if (call == "apply") return Apply(args, out, err);
    if (call == "view") return ViewCall(args, out, err);
    if (call == "export") return ExportCall(args, out, err);
    if (call == "check") return CheckCall(args, out, err);
    if (call == "view-seasons") return SeasonsViewCall(args, out, err);
    if (AsksForHelp(args)) {
        out << UsageText();
        return kExitOk;
    }
    if (WindowFile(args)) return std::nullopt;
    err << "Unbekannter Aufruf.\n\n" << UsageText();
    return kExitUsage;
}

std::optional<int> RunCli(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        return Run(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Nothing has been written yet; say so rather than abort.
        std::cerr << "Interner Fehler, es wurde nichts gespeichert: " << e.what() << "\n";
        return kExitBadFile;
    }
}

}  // namespace rzk::cli
