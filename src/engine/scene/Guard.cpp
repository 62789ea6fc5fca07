/*
 * Turns a failed component callback into a logged fault that names the class and the object's
 * path.
 */
#include "engine/scene/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace tussle {

std::string typeName(const std::type_info& type) {
  // The demangler returns a buffer from malloc, hence std::free as the deleter, or null on
  // failure, when the raw name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

void reportFailedCallback(const Component& component, const std::exception& error) {
  logFault("{} on \"{}\": {}", typeName(typeid(component)), component.object().path(), error.what());
}

}  // namespace tussle
