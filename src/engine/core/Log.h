#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tussle {

enum class LogLevel {
  Info,
  /// Something outside the game went wrong: a bad file, a missing device.
  Warning,
  /// The game itself is wrong. It goes on, but tests and the lab count it as failure.
  Fault,
};

void logLine(LogLevel level, std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logFault(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Faults logged since the process began.
int faultCount();

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends lines to `sink` in place of standard error (which an empty one stands for), and answers the sink before it.
LogSink setLogSink(LogSink sink);

}  // namespace tussle
