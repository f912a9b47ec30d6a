// A libFuzzer program for one reader (SUMUTUSKOHDE, a target of Kohteet.cpp). Built with
// -DTOLVAKKO_FUZZ=ON and clang; see the README for running it.
#include "sumutus/Kohteet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const Sumutus::Kohde *kohde = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kohde = Sumutus::kohde(QStringLiteral(SUMUTUSKOHDE));
    if (!kohde) {
        std::fprintf(stderr, "no such target: %s\n", SUMUTUSKOHDE);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t koko)
{
    // A copy: the readers may keep the bytes.
    kohde->aja(QByteArray(reinterpret_cast<const char *>(data), qsizetype(koko)));
    return 0;
}
