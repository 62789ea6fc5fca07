/*
 * Holds the one set of services, built on first use and replaced by the defaults on restart.
 */
#include "engine/platform/StoreServices.h"

#include "engine/core/ProcessState.h"

namespace tussle {
namespace {

const OnRestart forgetServices([] { storeServices() = {}; });

}  // namespace

StoreServices& storeServices() {
  static StoreServices services;
  return services;
}

}  // namespace tussle
