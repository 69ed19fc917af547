#pragma once
// The renderer's hottest pixel loops are built twice on x86-64, for the baseline processor and
// for AVX2, and the loader picks the processor's best when the program starts. The loops do
// integer work only, so every build gives the same pixels. Such a loop is a plain function
// marked LUMIQA_PIXEL_LOOP whose body is inlined code (templates marked LUMIQA_INLINE), so the
// whole body is compiled for each processor.
#if defined(__x86_64__) && defined(__GNUC__)
#define LUMIQA_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define LUMIQA_PIXEL_LOOP
#endif
#define LUMIQA_INLINE [[gnu::always_inline]] inline
