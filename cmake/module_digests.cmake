# Writes OUTPUT, a C++ source holding the name, length and SHA-256 digest of
# each module file in MODULES (a list of paths), for the module loader.
#   cmake -DOUTPUT=<file.cpp> -DMODULES=<a;b> -P module_digests.cmake
set(entries "")
foreach(module IN LISTS MODULES)
  file(SHA256 "${module}" digest)
  file(SIZE "${module}" size)
  get_filename_component(name "${module}" NAME)
  string(APPEND entries "    { \"${name}\", ${size}, \"${digest}\" },\n")
endforeach()
file(WRITE "${OUTPUT}" "// The module files built with the program; written by the build.
#include \"platform/module_digests.h\"

namespace platform {

const BuiltModule kBuiltModules[] = {
${entries}    { nullptr, 0, nullptr },
};

}  // namespace platform
")
