#pragma once
// The renderer's hottest pixel loops are built twice on x86-64, for the baseline processor and
// for AVX2, and the loader picks the processor's best when the program starts. The loops do
// integer work only, so every build gives the same pixels. Such a loop is a plain function
// marked LUMIQA_PIXEL_LOOP whose body is inlined code (templates marked LUMIQA_INLINE), so the
// whole body is compiled for each processor.
//
// The few loops the compilers do not vectorise well are also written with AVX2 intrinsics,
// where LUMIQA_AVX2_LOOPS is 1: functions marked LUMIQA_AVX2, called only when
// processorHasAvx2(), beside a portable loop that gives the same pixels.
#if defined(__x86_64__) && defined(__GNUC__)
#define LUMIQA_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#define LUMIQA_AVX2_LOOPS 1
#define LUMIQA_AVX2 [[gnu::target("avx2")]]
#include <immintrin.h>
#else
#define LUMIQA_PIXEL_LOOP
#define LUMIQA_AVX2_LOOPS 0
#endif
#define LUMIQA_INLINE [[gnu::always_inline]] inline

namespace sim {

#if LUMIQA_AVX2_LOOPS
inline bool processorHasAvx2()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}
#endif

} // namespace sim
