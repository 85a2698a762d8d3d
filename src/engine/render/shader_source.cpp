#include "engine/render/shader_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/data.h"

namespace engine {
namespace {

constexpr int DEEPEST_INCLUDE = 8;

/// Reads `1.0` or `vec4(1.0, 0.5, 0.0, 1.0)`.
glm::vec4 ParseDefault(std::string text) {
    // Without a parenthesis `find` gives `npos`, and adding 1 wraps to 0, so a plain `1.0` loses
    // nothing.
    text.erase(0, text.find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    numbers.imbue(std::locale::classic());
    glm::vec4 value(0);
    int count = 0;
    // Reading stops at the closing parenthesis or after four numbers. Components not given stay 0:
    // `vec2(0.5, 1.0)` becomes (0.5, 1, 0, 0).
    for (float number = 0; count < 4 && numbers >> number;) value[count++] = number;
    if (count == 0) throw std::runtime_error("a uniform's default must be made of plain numbers");
    return value;
}

void ReadPragma(const std::string& name, ShaderSource& source) {
    if (name == "transparent") {
        source.transparent = true;
    } else if (name == "two_sided") {
        source.twoSided = true;
    } else if (name == "outline") {
        source.outline = true;
    } else {
        throw std::runtime_error(fmt::format("unknown pragma '{}'", name));
    }
}

void Append(const std::filesystem::path& path, const IncludeFinder& findInclude, int depth, ShaderSource& source) {
    std::ifstream file(path);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", path.string()));
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        try {
            ++number;
            std::string first, second, name, equals;
            std::istringstream words(line);
            words >> first >> second >> name >> equals;
            if (first == "#include") {
                // The first file has depth 0, so eight nested includes work and a ninth is taken
                // for a loop, which would otherwise recurse without end.
                if (depth == DEEPEST_INCLUDE) throw std::runtime_error("includes form a loop");
                source.code += "#line 1\n";
                Append(findInclude(second), findInclude, depth + 1, source);
                line = fmt::format("#line {}", number + 1);
            } else if (first == "#pragma") {
                ReadPragma(second, source);
                line.clear();
            } else if (first == "uniform" && equals == "=") {
                const size_t start = line.find('=') + 1;
                source.defaults[name] = ParseDefault(line.substr(start, line.find(';') - start));
                line = fmt::format("uniform {} {};", second, name);
            }
            source.code += line + '\n';
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}:{}: {}", path.string(), number, error.what()));
        }
    }
}

}  // namespace

ShaderSource ReadShaderSource(const std::filesystem::path& path, const IncludeFinder& findInclude) {
    ShaderSource source;
    Append(path, findInclude, 0, source);
    // Searches the joined text, so that a use within an include counts too.
    source.perModel = source.code.find("uWorldToModel") != std::string::npos;
    return source;
}

}  // namespace engine
