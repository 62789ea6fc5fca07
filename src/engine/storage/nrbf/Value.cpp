#include <fmt/format.h>

#include <bit>

#include "engine/storage/nrbf/Message.h"

namespace tussle::nrbf {

bool Value::asBool() const {
  return bits(Message::Kind::Boolean, "a flag") != 0;
}

std::int32_t Value::asInt() const {
  return bits(Message::Kind::Int32, "a whole number");
}

float Value::asFloat() const {
  return std::bit_cast<float>(bits(Message::Kind::Single, "a decimal number"));
}

std::string_view Value::asString() const {
  const Message::Node& text = node(Message::Kind::String, "a text");
  return {reinterpret_cast<const char*>(message_->bytes_.data()) + text.first, text.count};
}

std::size_t Value::size() const {
  return node(Message::Kind::Array, "an array").count;
}

Value Value::operator[](std::size_t index) const {
  const Message::Node& array = node(Message::Kind::Array, "an array");
  if (index >= array.count) refuse("an array is shorter than its owner says");
  return {*message_, message_->slots_[array.first + index]};
}

std::string_view Value::className() const {
  return message_->layouts_[node(Message::Kind::Object, "an object").layout].className;
}

void Value::expectClass(std::string_view shortName) const {
  if (className() != shortName) refuse(fmt::format("expected a {}, found a {}", shortName, className()));
}

bool Value::hasMember(std::string_view name) const {
  return findMember(name) != nullptr;
}

Value Value::member(std::string_view name) const {
  const Message::Slot* slot = findMember(name);
  if (!slot) refuse(fmt::format("a {} lacks its member {}", className(), name));
  return {*message_, *slot};
}

std::int32_t Value::bits(Message::Kind kind, const char* expected) const {
  if (slot_.kind != kind) refuse(fmt::format("expected {}", expected));
  return slot_.bits;
}

const Message::Node& Value::node(Message::Kind kind, const char* expected) const {
  const Message::Node& target = message_->nodes_[static_cast<std::size_t>(bits(Message::Kind::Reference, expected))];
  if (target.kind != kind) refuse(fmt::format("expected {}", expected));
  return target;
}

const Message::Slot* Value::findMember(std::string_view name) const {
  const Message::Node& object = node(Message::Kind::Object, "an object");
  const std::vector<Message::Member>& members = message_->layouts_[object.layout].members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == name) return &message_->slots_[object.first + i];
  }
  return nullptr;
}

}  // namespace tussle::nrbf
