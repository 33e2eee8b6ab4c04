#pragma once
// The system clipboard, behind an interface so that the input layer can plug in the
// platform's. MemoryClipboard keeps the text inside the process (headless runs, tests).

#include <string>

namespace bp::ui {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard final : public Clipboard {
 public:
  std::string GetText() override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace bp::ui
