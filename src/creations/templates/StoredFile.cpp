/*
 * Parses the bytes once, compares the root's class name with the schema name of each candidate
 * type, then decodes and encodes the root as the type that matches.
 */
#include "creations/templates/StoredFile.h"

#include "creations/templates/TemplateSchema.h"
#include "sandbox/shop/ShopSchema.h"

namespace tussle {
namespace {

template <class... Roots>
Bytes rewriteOneOf(ByteView bytes) {
  // The classes of every candidate are registered before parsing, because the kind is known only
  // once the root has been read.
  nrbf::ClassNames names;
  (nrbf::Codec<Roots>::addClasses(names), ...);
  const nrbf::Message message(bytes, names);
  const nrbf::Value root = message.root();

  Bytes rewritten;
  ((root.className() == nrbf::Schema<Roots>::kName ? void(rewritten = nrbf::encode(nrbf::Codec<Roots>::read(root)))
                                                   : void()),
   ...);
  // Still empty when the root's class matched none of the candidates.
  if (rewritten.empty()) nrbf::refuse("this is not a map, a template or a progress registry");
  return rewritten;
}

}  // namespace

Bytes rewriteStoredFile(ByteView bytes) {
  return rewriteOneOf<SandBoxMap, BuildingPrefab, WeaponisedAnimalPrefab, ShopRegistry>(bytes);
}

}  // namespace tussle
