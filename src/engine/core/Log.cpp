/*
 * Sends each log line to the current sink, or to standard error without one, under a mutex that
 * keeps lines from different threads whole and the sink from being swapped mid-call.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tussle {
namespace {

std::mutex logMutex;
LogSink currentSink;
std::atomic<int> faults = 0;

const char* prefix(LogLevel level) {
  return level == LogLevel::Fault ? "fault: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
  if (level == LogLevel::Fault) ++faults;
  const std::scoped_lock lock(logMutex);
  if (currentSink) {
    // Runs with logMutex held, so a sink must not log or call setLogSink itself.
    currentSink(level, text);
  } else {
    // The length is passed because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  }
}

int faultCount() {
  return faults;
}

LogSink setLogSink(LogSink sink) {
  const std::scoped_lock lock(logMutex);
  return std::exchange(currentSink, std::move(sink));
}

}  // namespace tussle
