#pragma once
// The module files the build made, recorded after they are linked in a
// generated source (module_digests.cpp in the build folder) that every
// program linking the loader links. No Qt: the table is plain data.
namespace platform {

struct BuiltModule {
    const char* file; // lib<name>.so
    long long size;
    const char* sha256; // hexadecimal
};
// Ends with an entry whose file is null.
extern const BuiltModule kBuiltModules[];

}  // namespace platform
