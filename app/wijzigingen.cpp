// The main program's notifier of changed data.
#include "app/wijzigingen.h"

#include <algorithm>
#include <utility>

namespace qz {

struct ChangeNotifier::Subscription::State {
    struct Entry {
        std::size_t id;
        // Shared, so that a subscriber that ends its subscription while it is being told keeps running.
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> entries;
    std::size_t next_id = 1;

    void remove(std::size_t id) {
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
            entries.end());
    }
    std::shared_ptr<Handler> find(std::size_t id) const {
        for (const Entry& e : entries)
            if (e.id == id) return e.handler;
        return nullptr;
    }
};

ChangeNotifier::Subscription::Subscription(Subscription&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

ChangeNotifier::Subscription& ChangeNotifier::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ChangeNotifier::Subscription::~Subscription() {
    cancel();
}

void ChangeNotifier::Subscription::cancel() {
    if (const auto state = state_.lock()) state->remove(id_);
    state_.reset();
    id_ = 0;
}

bool ChangeNotifier::Subscription::active() const {
    const auto state = state_.lock();
    return state && state->find(id_) != nullptr;
}

ChangeNotifier::ChangeNotifier() : state_(std::make_shared<Subscription::State>()) {}

std::size_t ChangeNotifier::add(Handler handler) {
    const std::size_t id = state_->next_id++;
    state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
}

ChangeNotifier::Subscription ChangeNotifier::subscribe(Handler handler) {
    return Subscription(state_, add(std::move(handler)));
}

void ChangeNotifier::subscribe_permanently(Handler handler) {
    add(std::move(handler));
}

void ChangeNotifier::announce(Change change) {
    // The subscribers of this moment; each is asked again just before it is told.
    std::vector<std::size_t> ids;
    ids.reserve(state_->entries.size());
    for (const auto& e : state_->entries) ids.push_back(e.id);
    const auto state = state_;  // the notifier may go while a subscriber is told
    for (std::size_t id : ids)
        if (const auto handler = state->find(id); handler && *handler) (*handler)(change);
}

std::size_t ChangeNotifier::subscriber_count() const {
    return state_->entries.size();
}

}  // namespace qz
