// Test doubles of the services in diensten.h: they record what they are asked and
// answer from what the test puts in.

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/diensten.h"

namespace qz::platform {

class TestFileDialogs : public FileDialogs {
  public:
    struct Call {
        bool save;
        FileDialogRequest request;
    };
    std::optional<std::string> open_file(const FileDialogRequest& r) override { return answer(false, r); }
    std::optional<std::string> save_file(const FileDialogRequest& r) override { return answer(true, r); }

    std::vector<Call> calls;
    // Answers in turn; an empty script cancels.
    std::deque<std::optional<std::string>> answers;

  private:
    std::optional<std::string> answer(bool save, const FileDialogRequest& r) {
        calls.push_back({save, r});
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

class TestFolders : public SpecialFolders {
  public:
    std::string application_data() override { return app_data; }
    std::string documents() override { return docs; }
    std::string program_folder() override { return program; }
    std::string app_data = "/tmp/appdata";
    std::string docs = "/tmp/documents";
    std::string program = "/tmp/program";
};

class TestScreen : public ScreenFacts {
  public:
    int width_pixels() override { return width; }
    int height_pixels() override { return height; }
    int width = 1280;
    int height = 1024;
};

class TestLocale : public LocaleFacts {
  public:
    DateOrder long_date_order() override { return order; }
    char decimal_separator() override { return separator; }
    std::string general_date(std::chrono::system_clock::time_point) override { return date_text; }
    std::string long_time(std::chrono::system_clock::time_point) override { return time_text; }
    std::vector<std::string> ui_languages() override { return languages; }
    DateOrder order = DateOrder::DayMonthYear;
    char separator = ',';
    std::string date_text = "14-12-2026 15:04:05";
    std::string time_text = "15:04:05";
    std::vector<std::string> languages;
};

// A clock that stands still until the test moves it; sleeping moves it.
class TestClock : public Clock {
  public:
    std::chrono::system_clock::time_point now() override { return moment; }
    void sleep(std::chrono::milliseconds ms) override {
        slept.push_back(ms);
        moment += ms;
    }
    std::chrono::system_clock::time_point moment{};
    std::vector<std::chrono::milliseconds> slept;
};

class TestHelp : public Help {
  public:
    using Help::show_context;
    using Help::show_index;
    void show_index(Failure failure) override { show(0, std::move(failure)); }
    void show_context(int context, Failure failure) override { show(context, std::move(failure)); }
    // 0 for the index, else the context numbers asked for.
    std::vector<int> shown;
    // Set: every page fails to show, with this reason.
    std::optional<Reden> fail;

  private:
    void show(int context, Failure failure) {
        shown.push_back(context);
        if (fail && failure) failure(*fail);
    }
};

}  // namespace qz::platform

#include "platform/test_berichten.h"
#include "platform/test_open_with.h"
#include "platform/test_openen.h"
#include "platform/test_programma.h"

namespace qz::platform {

// Every service double in one place.
struct TestServices {
    TestBerichten messages;
    TestFileDialogs file_dialogs;
    TestFolders folders;
    TestScreen screen;
    TestLocale locale;
    TestClock clock;
    TestHelp help;
    TestOpener opener;
    TestLauncher launcher;
    TestChooser chooser;
    Services services() {
        return {messages, file_dialogs, folders, screen, locale, clock, help, opener, launcher, chooser};
    }
};

}  // namespace qz::platform
