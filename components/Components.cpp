// The components' ownership and names: owned components are destroyed with
// their owner, last created first. Nothing here needs a toolkit.
#include <algorithm>

#include "components/Controls.h"

TComponent::TComponent(TComponent *Owner) : owner_(Owner) {
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) {
    auto &list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent *last = components_.back();
    delete last;  // removes itself from the list
  }
}

TComponent *TComponent::FindComponent(const std::string &name) const {
  for (TComponent *c : components_)
    if (c->name_ == name) return c;
  return nullptr;
}
