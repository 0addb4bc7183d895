// The notifier of changed data: who hears an announcement, in which order, and when a subscription ends.
#include "app/wijzigingen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qz {
namespace {

using Subscription = ChangeNotifier::Subscription;

std::string naam(Change c) {
    switch (c) {
        case Change::Transactions:
            return "transactions";
        case Change::TransactionList:
            return "list";
        case Change::Categories:
            return "categories";
        case Change::Year:
            return "year";
        case Change::Language:
            return "language";
        case Change::FileSettings:
            return "file settings";
        case Change::ProgramSettings:
            return "program settings";
    }
    return "?";
}

class Notifier : public ::testing::Test {
  protected:
    // A subscriber that writes "who:what" to the log.
    ChangeNotifier::Handler luisteraar(const std::string& wie) {
        return [this, wie](Change c) { log.push_back(wie + ":" + naam(c)); };
    }
    ChangeNotifier notifier;
    std::vector<std::string> log;
};

TEST_F(Notifier, EverySubscriberHearsEveryChangeInTheOrderTheySubscribed) {
    notifier.subscribe_permanently(luisteraar("charts"));
    Subscription lijst = notifier.subscribe(luisteraar("list"));
    notifier.subscribe_permanently(luisteraar("other"));
    notifier.announce(Change::Categories);
    notifier.announce(Change::Year);
    EXPECT_EQ(log, (std::vector<std::string>{"charts:categories", "list:categories", "other:categories",
                                             "charts:year", "list:year", "other:year"}));
}

TEST_F(Notifier, AnUnloadedWindowIsToldNothingMore) {
    auto venster = std::make_unique<Subscription>(notifier.subscribe(luisteraar("window")));
    notifier.subscribe_permanently(luisteraar("charts"));
    notifier.announce(Change::Transactions);
    EXPECT_TRUE(venster->active());
    venster.reset();  // the window unloads
    notifier.announce(Change::TransactionList);
    EXPECT_EQ(log, (std::vector<std::string>{"window:transactions", "charts:transactions", "charts:list"}));
    EXPECT_EQ(notifier.subscriber_count(), 1u);

    // Cancelled, moved away or moved over: each ends exactly one subscription.
    Subscription a = notifier.subscribe(luisteraar("a"));
    Subscription b = notifier.subscribe(luisteraar("b"));
    Subscription c = std::move(a);
    EXPECT_FALSE(a.active());
    b = std::move(c);  // b's own subscription ends, a's lives on in b
    log.clear();
    notifier.announce(Change::Year);
    EXPECT_EQ(log, (std::vector<std::string>{"charts:year", "a:year"}));
    b.cancel();
    EXPECT_FALSE(b.active());
    EXPECT_EQ(notifier.subscriber_count(), 1u);
}

TEST_F(Notifier, ChangesOfTheSubscribersDuringAnAnnouncementTakeEffectAfterwardsSafely) {
    // The first subscriber's refresh unloads the second window and connects a third; the window that
    // unloaded is not told, and the new one hears only the next announcement. A subscriber may also end
    // its own subscription while it is being told.
    Subscription tweede;
    Subscription derde;
    Subscription zelf;
    notifier.subscribe_permanently([&](Change c) {
        log.push_back("first:" + naam(c));
        tweede.cancel();
        if (!derde.active()) derde = notifier.subscribe(luisteraar("third"));
    });
    tweede = notifier.subscribe(luisteraar("second"));
    zelf = notifier.subscribe([&](Change c) {
        log.push_back("self:" + naam(c));
        zelf.cancel();
    });
    notifier.announce(Change::Categories);
    notifier.announce(Change::Year);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first:categories", "self:categories", "first:year", "third:year"}));
}

TEST_F(Notifier, ASubscriptionMayOutliveItsNotifier) {
    auto kort = std::make_unique<ChangeNotifier>();
    Subscription s = kort->subscribe(luisteraar("window"));
    kort.reset();
    EXPECT_FALSE(s.active());
    s.cancel();  // nothing left to end
}

}  // namespace
}  // namespace qz
