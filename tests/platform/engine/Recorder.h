/*
 * Makes the order of calls readable as text: the hooks for create, enable, start, disable and
 * destroy append "name:hook", while the frequent ones only count. Recorders that share a journal
 * interleave their entries in call order.
 */
#pragma once
// A component that writes every lifecycle call into a shared journal, for order tests.

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace bp::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name, int order = 0)
      : journal_(journal), name_(std::move(name)), order_(order) {}

  int ExecutionOrder() const override { return order_; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { ++fixedSteps; }
  void OnFrame() override {
    ++frames;
    // The count goes up either way; the note is opt-in, so frames do not fill journals that expect
    // other entries.
    if (noteFrames) Note("frame");
  }
  void OnLateFrame() override { ++lateFrames; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  int fixedSteps = 0;
  int frames = 0;
  int lateFrames = 0;
  bool noteFrames = false;

 private:
  void Note(const char* what) { journal_.push_back(name_ + ":" + what); }

  // Held by reference, so it must outlive the last hook called on the recorder.
  Journal& journal_;
  std::string name_;
  int order_;
};

}  // namespace bp::test
