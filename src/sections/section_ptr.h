#pragma once
// An owning pointer to a steel or slab section that copies the section it owns (its Clone), so that a composite
// section holding its parts is a plain value: built once, it can be handed on whole.
#include <memory>
#include <utility>

namespace dorvant {

template <class Section>
class TSectionPtr {
public:
    TSectionPtr() = default;
    // Takes over a section just built; implicit, as a unique_ptr converts.
    TSectionPtr(std::unique_ptr<Section> section) : p_(std::move(section)) {}
    TSectionPtr(const TSectionPtr& other) : p_(other.p_ ? other.p_->Clone() : nullptr) {}
    TSectionPtr(TSectionPtr&&) noexcept = default;
    TSectionPtr& operator=(const TSectionPtr& other)
    {
        if (this != &other) {
            p_ = other.p_ ? other.p_->Clone() : nullptr;
        }
        return *this;
    }
    TSectionPtr& operator=(TSectionPtr&&) noexcept = default;
    ~TSectionPtr() = default;

    Section& operator*() const { return *p_; }
    Section* operator->() const { return p_.get(); }
    Section* get() const { return p_.get(); }
    explicit operator bool() const { return p_ != nullptr; }

private:
    std::unique_ptr<Section> p_;
};

}  // namespace dorvant
