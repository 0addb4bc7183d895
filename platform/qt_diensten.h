// The real services, on Qt and the XDG conventions.

#pragma once

#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/berichten.h"
#include "platform/diensten.h"
#include "platform/open_with_portal.h"

namespace qz::platform {

// Message boxes; CR LF in the text becomes a line break.
class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    MsgAnswer show(std::string_view text, std::string_view title, MsgIcon icon, MsgButtons buttons) override;

  private:
    QPointer<QWidget> owner_;
};

// The common dialogs. The filter shows as "description (*.ext)". A save dialog adds the
// filter's extension to a name typed without one and asks before it replaces a file,
// about the name with the extension.
class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    std::optional<std::string> open_file(const FileDialogRequest& request) override;
    std::optional<std::string> save_file(const FileDialogRequest& request) override;

  private:
    QPointer<QWidget> owner_;
};

class XdgFolders : public SpecialFolders {
  public:
    std::string application_data() override;
    std::string documents() override;
    std::string program_folder() override;
};

class QtScreenFacts : public ScreenFacts {
  public:
    int width_pixels() override;
    int height_pixels() override;
};

// The order of day, month and year in the locale's long date.
DateOrder long_date_order_of(const QLocale& locale);

class QtLocaleFacts : public LocaleFacts {
  public:
    DateOrder long_date_order() override;
    char decimal_separator() override;
    std::string general_date(std::chrono::system_clock::time_point t) override;
    std::string long_time(std::chrono::system_clock::time_point t) override;
    std::vector<std::string> ui_languages() override;
};

class SystemClock : public Clock {
  public:
    std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }
    void sleep(std::chrono::milliseconds ms) override;
};

// Help pages as HTML files in the folder "help" beside the program: "index.html" and
// "<context>.html", opened through the document opener (the user's browser). A page
// the opener cannot show, at once or after its search, goes to the caller's failure.
class HtmlHelp : public Help {
  public:
    // Without a folder, the folder "help" beside the program.
    explicit HtmlHelp(DocumentOpener& opener, std::string folder = {});
    using Help::show_context;
    using Help::show_index;
    void show_index(Failure failure) override;
    void show_context(int context, Failure failure) override;

  private:
    void open_page(const QString& name, Failure failure);
    DocumentOpener& opener_;
    std::string folder_;
};

// Documents open with their program, addresses in the browser (http and https only).
// A document goes to the desktop's opener (xdg-open). It ends with its verdict, at once
// or after searching for a program for seconds, or runs the program it found in its own
// process for as long as the user keeps it open: it is watched without waiting for it,
// and a failure is told to the caller's callback whenever it comes, by the opener's exit
// code. What it starts inherits this program's own standard error and the null device,
// never a pipe or file made for it: nothing of ours closes under it or grows while it
// runs, and it outlives the opener and this program.
class QtDocumentOpener : public DocumentOpener {
  public:
    using DocumentOpener::open_document;
    bool open_document(const std::string& path, LateFailure late_failure) override;
    bool open_address(const std::string& url) override;
    Reden last_error() const override { return error_; }
    // The openers started and not yet ended.
    int running() const { return *running_; }

  private:
    Reden error_;
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};

// True for an http:// or https:// address with a host.
bool is_web_address(const std::string& url);

// Every real service in one place.
struct QtServices {
    QtMessageBoxes messages;
    QtFileDialogs file_dialogs;
    XdgFolders folders;
    QtScreenFacts screen;
    QtLocaleFacts locale;
    SystemClock clock;
    QtDocumentOpener opener;
    HtmlHelp help{opener};
    PortalProgramChooser chooser;
    Services services() {
        return {messages, file_dialogs, folders,           screen, locale, clock,
                help,     opener,       system_launcher(), chooser};
    }
    // Message boxes and dialogs are owned by this window.
    void set_owner(QWidget* owner) {
        messages.set_owner(owner);
        file_dialogs.set_owner(owner);
    }
};

}  // namespace qz::platform
