// A stand-in connection-state module for tests: it answers the medium a test
// set through its own entry point, whatever this machine's link.
namespace {
int g_medium = 0;
}  // namespace

extern "C" __attribute__((visibility("default"))) int vmr_connection_medium() { return g_medium; }

extern "C" __attribute__((visibility("default"))) void vmr_standin_set_medium(int medium) { g_medium = medium; }
