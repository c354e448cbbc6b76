// What a form keeps itself: its caption, designed place and client size.
#include "components/Forms.h"

#include "components/ControlPeers.h"

std::string TForm::Caption() const { return caption_; }
void TForm::SetCaption(const std::string &caption) {
  caption_ = caption;
  peer_->SetCaption(caption);
}
int TForm::Left() const {
  const std::optional<std::pair<int, int>> at = peer_->Position();
  return at ? at->first : left_;
}
int TForm::Top() const {
  const std::optional<std::pair<int, int>> at = peer_->Position();
  return at ? at->second : top_;
}
void TForm::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  positioned_ = true;
  peer_->SetPosition(left, top);
}
int TForm::ClientWidth() const {
  const std::optional<std::pair<int, int>> size = peer_->ClientSize();
  return size ? size->first : clientWidth_;
}
int TForm::ClientHeight() const {
  const std::optional<std::pair<int, int>> size = peer_->ClientSize();
  return size ? size->second : clientHeight_;
}
void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  peer_->SetClientSize(width, height);
}
