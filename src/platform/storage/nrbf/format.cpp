/*
 * Builds generic type names that carry each argument's library, and strips those libraries again
 * so that names can be compared.
 */
#include "platform/storage/nrbf/format.h"

#include <fmt/core.h>

namespace Marrowvale::Nrbf {

Type Type::Generic(std::string_view name, const std::vector<Type>& arguments) {
    std::string list;
    for (const Type& argument : arguments) {
        // The comma has no space after it, since `PlainName` takes a comma and space as the start
        // of a library.
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name, argument.library);
    }
    return {BinaryType::SystemClass,
            fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), list)};
}

Type Type::ArrayOf() const {
    return {kind == BinaryType::String ? BinaryType::StringArray : kind, name + "[]", library};
}

std::string PlainName(std::string_view name) {
    std::string plain;
    while (true) {
        const std::size_t library = name.find(", ");
        plain += name.substr(0, library);
        // Of `X[[A, L]]` the first pass keeps `X[[A`, and the next starts at `]]`.
        const std::size_t end = name.find(']', library);
        if (end == std::string_view::npos) return plain;
        name.remove_prefix(end);
    }
}

}  // namespace Marrowvale::Nrbf
