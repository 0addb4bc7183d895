// The main program's notifier of changed data: whoever changes it announces what changed, and the windows
// that show it hear of it.
#pragma once

// A window that changes transactions, categories, the file settings, the program settings or the language
// announces it here once its change is made; it need not know which other windows show that data. The
// windows that show it subscribe when their subsystem is connected to the main window and act only on what
// concerns them (the chart windows, for instance, only while they are open). Every subscriber hears every
// announcement, in the order they subscribed; a subscriber that subscribes during an announcement hears the
// next one, and one that ends its subscription during an announcement (a window unloaded by an earlier
// subscriber's refresh) is not told any more.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace qz {

enum class Change {
    // Transactions saved, categorised or named: the same months remain.
    Transactions,
    // Transactions deleted or imported, or their categories cleared or dropped on them in the transaction
    // list: the months shown may differ.
    TransactionList,
    // A category saved or deleted.
    Categories,
    // Another year chosen in the transaction list.
    Year,
    // Another language file read: every open window assigns its texts again.
    Language,
    // The open file's settings saved (balances, currency, account, owner): every open window that shows an
    // amount or a balance builds it again.
    FileSettings,
    // The program settings saved with at least one of them changed (date order, shading, balance column,
    // split parts, chart kinds, refreshing): every open window that reads them shows them as it would when
    // opened afresh.
    ProgramSettings,
};

class ChangeNotifier {
  public:
    using Handler = std::function<void(Change)>;

    // Ends its subscription when it is destroyed or cancelled; harmless once the notifier is gone.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        void cancel();
        bool active() const;

      private:
        friend class ChangeNotifier;
        struct State;
        Subscription(std::weak_ptr<State> state, std::size_t id) : state_(std::move(state)), id_(id) {}
        std::weak_ptr<State> state_;
        std::size_t id_ = 0;
    };

    ChangeNotifier();

    // A subscription for as long as the returned handle lives.
    [[nodiscard]] Subscription subscribe(Handler handler);
    // A subscription for as long as the notifier lives: a subsystem's connection to the main window.
    void subscribe_permanently(Handler handler);

    // Tells every subscriber, in the order they subscribed.
    void announce(Change change);

    std::size_t subscriber_count() const;

  private:
    std::size_t add(Handler handler);
    std::shared_ptr<Subscription::State> state_;
};

}  // namespace qz
