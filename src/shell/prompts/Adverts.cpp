/*
 * Decides when a full-screen advert is due and passes the request to the advert service. The time
 * and battle count live in the preferences, while two process-wide flags let only the first
 * component of each kind do its start work.
 */
#include "shell/prompts/Adverts.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/StoreServices.h"
#include "engine/storage/Preferences.h"

namespace tussle {
namespace {

constexpr float kSecondsBetweenAdverts = 240;
constexpr int kBattlesBetweenAdverts = 5;

bool pacingStarted = false;
bool serviceStarted = false;
const OnRestart forgetStarts([] { pacingStarted = serviceStarted = false; });

void logAdvertEvent(AdvertService::Event event, const std::string& error) {
  // Indexed by the event's number, so the order must match AdvertService::Event.
  constexpr const char* kNames[] = {"failed", "shown", "closed"};
  logInfo("advert {} {}", kNames[static_cast<int>(event)], error);
}

}  // namespace

void ReklamaManager::start() {
  if (std::exchange(pacingStarted, true)) return;
  // Written on each process's first start, because process time from an earlier run can't be
  // compared with this one. The battle count below is kept.
  preferences().setFloat(LAST_TIME_REKLAMA_SHOWN, processTime());
  if (!preferences().hasKey(NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA)) {
    preferences().setInt(NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA, 0);
  }
}

void ReklamaManager::processReklama() {
  const bool overdue = processTime() - preferences().getFloat(LAST_TIME_REKLAMA_SHOWN) > kSecondsBetweenAdverts;
  // Either condition is enough: after 241 seconds an advert is due even with two battles counted.
  if (!overdue && preferences().getInt(NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA) != kBattlesBetweenAdverts) return;
  preferences().setFloat(LAST_TIME_REKLAMA_SHOWN, processTime());
  preferences().setInt(NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA, 0);
  AdsManager::showAdd();
}

void ReklamaManager::incrementBattleNumber() {
  const int battles = preferences().getInt(NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA);
  // Stops at INT_MAX, since signed overflow is undefined.
  if (battles < INT_MAX) preferences().setInt(NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA, battles + 1);
}

void AdsManager::start() {
  if (!std::exchange(serviceStarted, true)) storeServices().adverts->initialise(logAdvertEvent);
}

void AdsManager::showAdd() {
  AdvertService& adverts = *storeServices().adverts;
  if (adverts.isInterstitialLoaded()) adverts.showInterstitial();
}

}  // namespace tussle
