#pragma once

#include <string>
#include <vector>

/// What must hold of the content as a whole, once each file is sound by itself. A proof returns a line for
/// each case against it.
namespace Marrowvale::ContentProofs {

/// The items, buildings, technologies and units that a new game in some city could never have.
std::vector<std::string> OutOfReach();
/// The definitions, scenes and templates that the code asks for by name, and the content lacks.
std::vector<std::string> MissingNames();
/// The colonies and battlefields that cities name, and the content lacks.
std::vector<std::string> MissingScenes();

}  // namespace Marrowvale::ContentProofs
