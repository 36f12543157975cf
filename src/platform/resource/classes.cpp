/*
 * Keeps the table through which content finds C++ classes by name. Registration fills it, and the
 * pointers handed out stay good because nothing is removed and map entries do not move.
 */
#include "platform/resource/classes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace Marrowvale::Classes {

namespace {

std::map<std::string, ClassInfo, std::less<>> classes;

}  // namespace

void Add(ClassInfo info) {
    // Copied first, because moving `info` takes its name along.
    std::string name = info.name;
    classes.emplace(std::move(name), std::move(info));
}

const ClassInfo* Find(std::string_view name) {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

std::vector<const ClassInfo*> All() {
    std::vector<const ClassInfo*> all;
    for (const auto& [name, info] : classes) all.push_back(&info);
    return all;
}

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // "Marrowvale::Light" becomes "Light". Without a colon, `rfind` gives npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace Marrowvale::Classes
