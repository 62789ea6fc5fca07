#pragma once

#include <functional>
#include <memory>
#include <string>

// The services of a phone's store. These classes are also their desktop form, which has no advert loaded and no review
// to show; a port derives from them and puts its own into `storeServices()`.
namespace tussle {

class AdvertService {
public:
  enum class Event { Error, Shown, Closed };
  using Handler = std::function<void(Event event, const std::string& error)>;

  virtual ~AdvertService() = default;

  virtual void initialise(const Handler&) {}
  virtual bool isInterstitialLoaded() const { return false; }
  virtual void showInterstitial() {}
};

class ReviewService {
public:
  enum class Status { Pending, Done, Failed };

  virtual ~ReviewService() = default;

  virtual void requestFlow() {}
  /// Only after a request that ended as `Done`.
  virtual void launchFlow() {}
  /// Of whichever of the two was called last.
  virtual Status status() const { return Status::Failed; }
};

struct StoreServices {
  std::unique_ptr<AdvertService> adverts = std::make_unique<AdvertService>();
  std::unique_ptr<ReviewService> reviews = std::make_unique<ReviewService>();
};

StoreServices& storeServices();

}  // namespace tussle
