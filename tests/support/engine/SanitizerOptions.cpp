/// This runtime guesses the extent of a loaded library's thread-local storage from its address. Now
/// and then the guess is wrong, and the leak checker crashes at exit. It finds that storage anyway.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
