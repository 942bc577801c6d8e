// Edge coverage for AFL++ from GCC's -fsanitize-coverage=trace-pc: every
// basic block calls this with its return address, which is folded into
// AFL++'s shared map the way its own instrumentation does (previous and
// current location). The comparison hooks of -fsanitize-coverage=trace-cmp
// come from AFL++'s run-time, which feeds its cmplog stage with them; in a
// program without that run-time (the replay programs, the generators) the
// weak stand-ins below count for nothing.
#include <cstdint>

extern "C" uint8_t *__afl_area_ptr __attribute__((weak));
extern "C" char __executable_start;

namespace {
// AFL++'s default map size; the run-time reports it to the fuzzer.
const uintptr_t MAP_MASK = (1u << 16) - 1;
__thread uintptr_t Previous_Location;
} // namespace

#define FUZZ_HOOK                                                                                  \
  extern "C" __attribute__((no_sanitize_address, no_sanitize_undefined, no_sanitize_coverage))

FUZZ_HOOK void __sanitizer_cov_trace_pc(void) {
  if (&__afl_area_ptr == nullptr) return;
  // Relative to the image, so that a position-independent binary maps alike.
  uintptr_t pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0)) -
                 reinterpret_cast<uintptr_t>(&__executable_start);
  uintptr_t location = (pc ^ (pc >> 16)) & MAP_MASK;
  __afl_area_ptr[location ^ Previous_Location]++;
  Previous_Location = location >> 1;
}

// GCC also reports comparisons of floating-point numbers, which AFL++'s
// run-time does not take.
FUZZ_HOOK void __sanitizer_cov_trace_cmpf(float, float) {}
FUZZ_HOOK void __sanitizer_cov_trace_cmpd(double, double) {}

#define FUZZ_WEAK FUZZ_HOOK __attribute__((weak))
FUZZ_WEAK void __sanitizer_cov_trace_cmp1(uint8_t, uint8_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_cmp2(uint16_t, uint16_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_cmp4(uint32_t, uint32_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_cmp8(uint64_t, uint64_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_const_cmp1(uint8_t, uint8_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_const_cmp2(uint16_t, uint16_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_const_cmp4(uint32_t, uint32_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_const_cmp8(uint64_t, uint64_t) {}
FUZZ_WEAK void __sanitizer_cov_trace_switch(uint64_t, uint64_t *) {}
