// The run of Probelet's checks and its report, apart from the window: the seven
// checks (administrator rights, screen width, character set, writing and deleting a
// probe file in the program folder and in the user's application-data folder), the
// facts about the computer, and the report text that grows by one block per run. The
// window (HW_Core) puts the label texts and colours that a run gives on its labels.

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/berichten.h"
#include "platform/diensten.h"
#include "tools/diagnostics/hardware.h"

namespace qz::probelet {

// Probelet's own version, major.minor.revision.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 6;
// "Probelet 1.0.6": the window's caption and the first line of a report block.
std::string probelet_version();

// The colours of a passed and of a failed check (0xRRGGBB).
inline constexpr std::uint32_t kPassColor = 0x008000;
inline constexpr std::uint32_t kFailColor = 0x800000;

// The three characters of the character-set check, "¼½¾".
inline constexpr const char* kCharsTestText = "\xBC\xBD\xBE";

// The caption of the free-space row and the start of its report line.
inline constexpr const char* kFreeSpaceCaption = "Free space in home folder";
// A figure that could not be measured, on its label and its report line.
inline constexpr const char* kUnknownFigure = "unknown";

// A label's new caption, with its colour when the check colours it.
struct LabelValue {
    std::string caption;
    std::optional<std::uint32_t> color;
    bool operator==(const LabelValue&) const = default;
};
// What a run sets, by label name ("lbl_admin"); a label of a step that failed is absent
// and keeps its earlier caption.
using LabelValues = std::map<std::string, LabelValue>;

// The folders of the checks, each ending with "/", and the probe files; "" for a folder
// that is not known, and for its probe file.
struct Paths {
    std::string AppDataPath;
    std::string MyDocumentsPath;
    std::string AppPath;
    std::string RootTestFile;  // AppPath & "roottest.dat"
    std::string UserTestFile;  // AppDataPath & "usertest.dat"
};
// The paths from the application-data, documents and program folders (with or
// without a final "/"; "" where the folder is not known).
Paths make_paths(const std::string& app_data, const std::string& documents, const std::string& program);

// The result label for a number of failed checks: "SYSTEM = OK" in green, or
// "3 ERROR(S)" in dark red.
LabelValue result_label(int errors);

class Diagnostics {
  public:
    Diagnostics(SystemFacts& facts, platform::MessageBoxes& messages, platform::Clock& clock, Paths paths);
    ~Diagnostics();

    // Runs every check and gathers the facts: appends one block to ResultsText and
    // gives the labels to set, lblResult included. A step that fails is skipped.
    LabelValues Run_diagnose();

    // The report: one block per run, never cleared.
    std::string ResultsText;
    // Gives back the text that the character-set box holds; the check passes when it is
    // kCharsTestText unchanged.
    std::function<std::string()> chars_test;

    const Paths& paths() const { return paths_; }

  private:
    clsHardware& hardware();
    SystemFacts& facts_;
    platform::MessageBoxes& messages_;
    platform::Clock& clock_;
    Paths paths_;
    // Made at the first run and kept: its once-read facts hold for every run.
    std::unique_ptr<clsHardware> hardware_;
};

}  // namespace qz::probelet
