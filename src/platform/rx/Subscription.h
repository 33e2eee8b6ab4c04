#pragma once
// A Subscription is the one owner of a running stream subscription: disposing it (or
// destroying it) ends the subscription exactly once. Move-only, so ownership is explicit.

#include <memory>
#include <utility>

namespace bp::rx {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  // Runs `onDispose` once, on the first Dispose() or at destruction.
  template <typename F>
  static Subscription From(F onDispose) {
    return Subscription(std::make_unique<Action<F>>(std::move(onDispose)));
  }
  // One subscription that ends both, first `a`, then `b`.
  static Subscription Both(Subscription a, Subscription b);

  ~Subscription() { Dispose(); }
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Safe to call from inside the stream's own callbacks, and more than once.
  void Dispose();
  bool IsDisposed() const { return action_ == nullptr; }

 private:
  struct Disposer {
    virtual ~Disposer() = default;
    virtual void Run() = 0;
  };
  template <typename F>
  struct Action final : Disposer {
    explicit Action(F f) : f(std::move(f)) {}
    void Run() override { f(); }
    F f;
  };
  explicit Subscription(std::unique_ptr<Disposer> action) : action_(std::move(action)) {}

  std::unique_ptr<Disposer> action_;
};

}  // namespace bp::rx
