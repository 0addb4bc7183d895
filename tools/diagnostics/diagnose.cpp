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

}  // namespace

std::string probelet_version() {
    return "Probelet " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

Paths make_paths(const std::string& app_data, const std::string& documents, const std::string& program) {
    Paths p;
    p.AppDataPath = with_slash(app_data);
    p.MyDocumentsPath = with_slash(documents);
    p.AppPath = with_slash(program);
    p.RootTestFile = p.AppPath + "roottest.dat";
    p.UserTestFile = p.AppDataPath + "usertest.dat";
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

    // 2. Memory and free space in whole megabytes, and the example number.
    double ram = 0;
    // Free space that cannot be measured (a missing home folder) has no figure: it is
    // shown as unknown, never as 0.
    std::optional<double> free_space;
    step([&] { ram = round_half_even(static_cast<double>(hardware().MemoryTotal()) / 1024); });
    step([&] {
        if (const auto bytes = GetFreeDriveSpace(facts_, facts_.home_folder()))
            free_space = round_half_even(*bytes / 1024 / 1024);
    });
    const std::string free_space_text = free_space ? whole(*free_space) + " MegaByte" : kUnknownFigure;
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
            const std::string w = hardware().ScreenResWidth();
            return !w.empty() && std::stoi(w) >= 1024;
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
        const std::string processor = hw.CPUTypeAndSpeed();
        const std::string screen = hw.ScreenResolution() + " (" + hw.DisplayColorSettings() + ")";
        const std::string network = GetNetworkState(facts_);
        labels["lblProc"] = {": " + processor, std::nullopt};
        labels["lblRam"] = {": " + whole(ram) + " MegaByte", std::nullopt};
        labels["lblFreeSpace"] = {": " + free_space_text, std::nullopt};
        labels["lblResolution"] = {": " + hw.ScreenResolution() + " (" + hw.DisplayColorSettings() + ")",
                                   std::nullopt};
        labels["lblNetwork"] = {": " + network, std::nullopt};
        line("Processor MODEL = " + processor);
        line("Total RAM memory = " + whole(ram) + " MegaByte");
        line(std::string(kFreeSpaceCaption) + " = " + free_space_text);
        line("Screen resolution: = " + screen);
        line("Network connection: = " + network);
    });

    // 5. The system and the user's locale.
    step([&] {
        line("");
        line("OPERATING SYSTEM AND LOCALE:");
        clsHardware& hw = hardware();
        auto L = [this](int item) { return GetLocaleText(facts_, item); };
        const std::string os = hw.WinName() + " " + hw.WinVersion();
        const std::string language = L(kLocaleLanguage);
        const std::string monetary = L(kLocaleCurrency) + ", " + L(kLocaleIntlSymbol);
        char symbol = '.';
        step([&] { symbol = facts_.decimal_symbol(); });
        const std::string decimals = L(kLocaleMonDecimal) + " e.g.: " + fixed_text(example, symbol);
        const std::string short_date = L(kLocaleShortDateFormat);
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
        line("");
        line("PATH INFORMATION:");
        line("Application data path = " + paths_.AppDataPath);
        line("Documents path = " + paths_.MyDocumentsPath);
        line("Application path = " + paths_.AppPath);
    });

    // 7. The result, on the window only.
    labels["lblResult"] = result_label(errors);
    return labels;
}

}  // namespace qz::probelet
