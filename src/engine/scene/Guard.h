#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace tussle {

class Component;

/// A class's name as the source spells it, for messages.
std::string typeName(const std::type_info& type);
void reportFailedCallback(const Component& component, const std::exception& error);

/// Runs one of a component's callbacks. An exception ends that callback alone, and is logged as a fault.
template <class Callback>
void guarded(const Component& component, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    reportFailedCallback(component, error);
  }
}

}  // namespace tussle
