// The run of Probelet's seven checks and its report, apart from the window.
#include "tools/diagnostics/diagnose.h"

#include <exception>
#include <optional>

#include "base/getallen.h"
#include "tools/diagnostics/readwritefiles.h"

namespace qz::probelet {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string with_slash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Runs one step; a step that fails is skipped and the run goes on.
template <typename Step>
void step(Step s) {
    try {
        s();
    } catch (const std::exception&) {
    }
}

// A number with exactly two decimals after the decimal symbol ("25.39", "25,39").
std::string fixed_text(float value, char decimal_symbol) {
    std::string t = fixed_number(static_cast<double>(value), 2);
    for (char& c : t)
        if (c == '.') c = decimal_symbol;
    return t;
}

std::string whole(double value) {
    return fixed_number(value, 0);
}

// A figure as shown: its text, or "unknown" where it could not be measured.
std::string figure(const std::optional<std::string>& value) {
    return value ? *value : kUnknownFigure;
}

// A figure of parts, each shown as figure() shows it; "unknown" alone when no part is known.
std::string figure_of(const std::optional<std::string>& a, const std::string& between,
                      const std::optional<std::string>& b, const std::string& after = "") {
    if (!a && !b) return kUnknownFigure;
    return figure(a) + between + figure(b) + after;
}

// A folder ending with "/"; "" (not known) where the folder is not known.
std::string with_slash_if_known(const std::string& folder) {
    return folder.empty() ? folder : with_slash(folder);
}

}  // namespace

std::string probelet_version() {
    return "Probelet " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

Paths make_paths(const std::string& app_data, const std::string& documents, const std::string& program) {
    // A folder that is not known stays unknown: its probe file has no name (the probe
    // fails), never one in the root folder.
    Paths p;
    p.AppDataPath = with_slash_if_known(app_data);
    p.MyDocumentsPath = with_slash_if_known(documents);
    p.AppPath = with_slash_if_known(program);
    p.RootTestFile = p.AppPath.empty() ? "" : p.AppPath + "roottest.dat";
    p.UserTestFile = p.AppDataPath.empty() ? "" : p.AppDataPath + "usertest.dat";
    return p;
}

LabelValue result_label(int errors) {
    if (errors == 0) return {"SYSTEM = OK", kPassColor};
    return {std::to_string(errors) + " ERROR(S)", kFailColor};
}

Diagnostics::Diagnostics(SystemFacts& facts, platform::MessageBoxes& messages, platform::Clock& clock,
                         Paths paths)
    : facts_(facts), messages_(messages), clock_(clock), paths_(std::move(paths)) {}

Diagnostics::~Diagnostics() = default;

clsHardware& Diagnostics::hardware() {
    if (!hardware_) hardware_ = std::make_unique<clsHardware>(facts_, messages_);
    return *hardware_;
}

LabelValues Diagnostics::Run_diagnose() {
    LabelValues labels;
    int errors = 0;
    auto line = [this](const std::string& text) { ResultsText += text + kCrLf; };

    // 1. The heading of the block.
    const auto now = clock_.now();
    line(probelet_version());
    step([&] { line("Date: " + facts_.short_date(now)); });
    step([&] { line("Time: " + facts_.time_text(now)); });
    line("");
    line("DIAGNOSTICS:");

    // 2. Memory and free space in whole megabytes, and the example number. A figure that
    // cannot be measured (memory the system does not tell, a missing home folder) is shown
    // as unknown, never as 0.
    std::optional<std::string> ram, free_space;
    step([&] {
        if (const auto kb = hardware().MemoryTotal())
            ram = whole(round_half_even(static_cast<double>(*kb) / 1024)) + " MegaByte";
    });
    step([&] {
        const std::optional<std::string> home = facts_.home_folder();
        if (!home || home->empty()) return;
        if (const auto bytes = GetFreeDriveSpace(facts_, *home))
            free_space = whole(round_half_even(*bytes / 1024 / 1024)) + " MegaByte";
    });
    const float example = 2514.0f / 99.0f;

    // 3. The checks; each colours its label and a failure counts. A check that cannot
    // be carried out at all has failed.
    auto check = [&](const char* label, const std::function<bool()>& test, const char* pass_text,
                     const char* fail_text, const std::string& report) {
        bool passed = false;
        try {
            passed = test();
        } catch (const std::exception&) {
        }
        labels[label] = {passed ? pass_text : fail_text, passed ? kPassColor : kFailColor};
        line(report + " = " + (passed ? std::string(pass_text + 2) : std::string(fail_text + 2)));
        if (!passed) ++errors;
    };
    check(
        "lbl_admin", [&] { return hardware().AdministratorRights(); }, ": YES", ": NO",
        "Administrator right");
    check(
        "lblScreenWidth",
        [&] {
            const std::optional<std::string> w = hardware().ScreenResWidth();
            return w && std::stoi(*w) >= 1024;
        },
        ": OK", ": TO LOW", "Screen resolution");
    check(
        "lblCharSet", [&] { return chars_test && chars_test() == kCharsTestText; }, ": OK", ": ERROR",
        "Character set");
    check(
        "lblWriteReadRoot", [&] { return WriteTestFile(paths_.RootTestFile); }, ": YES", ": NO",
        "Write to ROOT folders");
    // The checks make nothing but their probe files: a missing application-data folder
    // fails the user-folder checks and is not made.
    check(
        "lblWriteReadUser", [&] { return WriteTestFile(paths_.UserTestFile); }, ": YES", ": NO",
        "Write to USER folders");
    check(
        "DeleteFileFromRoot", [&] { return DeleteTestFile(paths_.RootTestFile); }, ": YES", ": NO",
        "Delete from ROOT folders");
    check(
        "DeleteFileFromUser", [&] { return DeleteTestFile(paths_.UserTestFile); }, ": YES", ": NO",
        "Delete from USER folders");

    // 4. System information.
    step([&] {
        line("");
        line("SYSTEM INFORMATION:");
        clsHardware& hw = hardware();
        const std::string processor = figure(hw.CPUTypeAndSpeed());
        // The colour depth is read for the label and again for the report line.
        auto screen = [&hw] {
            return figure_of(hw.ScreenResolution(), " (", hw.DisplayColorSettings(), ")");
        };
        const std::string network = figure(GetNetworkState(facts_));
        labels["lblProc"] = {": " + processor, std::nullopt};
        labels["lblRam"] = {": " + figure(ram), std::nullopt};
        labels["lblFreeSpace"] = {": " + figure(free_space), std::nullopt};
        labels["lblResolution"] = {": " + screen(), std::nullopt};
        labels["lblNetwork"] = {": " + network, std::nullopt};
        line("Processor MODEL = " + processor);
        line("Total RAM memory = " + figure(ram));
        line(std::string(kFreeSpaceCaption) + " = " + figure(free_space));
        line("Screen resolution: = " + screen());
        line("Network connection: = " + network);
    });

    // 5. The system and the user's locale.
    step([&] {
        line("");
        line("OPERATING SYSTEM AND LOCALE:");
        clsHardware& hw = hardware();
        auto L = [this](int item) { return GetLocaleText(facts_, item); };
        const std::string os = figure_of(hw.WinName(), " ", hw.WinVersion());
        const std::string language = figure(L(kLocaleLanguage));
        const std::string monetary = figure_of(L(kLocaleCurrency), ", ", L(kLocaleIntlSymbol));
        char symbol = '.';
        step([&] { symbol = facts_.decimal_symbol(); });
        // The example shows the decimal symbol at work: none where the symbol is unknown.
        const std::optional<std::string> decimal = L(kLocaleMonDecimal);
        const std::string decimals =
            decimal ? *decimal + " e.g.: " + fixed_text(example, symbol) : kUnknownFigure;
        const std::string short_date = figure(L(kLocaleShortDateFormat));
        labels["lblOs"] = {": " + os, std::nullopt};
        labels["lblLanguage"] = {": " + language, std::nullopt};
        labels["lblMonetary"] = {": " + monetary, std::nullopt};
        labels["lblSeparators"] = {": " + decimals, std::nullopt};
        labels["lblShortDate"] = {": " + short_date, std::nullopt};
        line("Operating system = " + os);
        line("System language = " + language);
        line("Monetary symbol = " + monetary);
        line("Monetary decimals = " + decimals);
        line("Short date format = " + short_date);
    });

    // 6. The folders.
    step([&] {
        auto folder = [](const std::string& f) { return f.empty() ? std::string(kUnknownFigure) : f; };
        line("");
        line("PATH INFORMATION:");
        line("Application data path = " + folder(paths_.AppDataPath));
        line("Documents path = " + folder(paths_.MyDocumentsPath));
        line("Application path = " + folder(paths_.AppPath));
    });

    // 7. The result, on the window only.
    labels["lblResult"] = result_label(errors);
    return labels;
}

}  // namespace qz::probelet
