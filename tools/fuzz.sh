#!/usr/bin/env bash
# Builds the serializer fuzz target with clang (libFuzzer + AddressSanitizer) and runs each reader
# for a bounded time. Usage: tools/fuzz.sh [seconds per reader, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is not installed (tools/install-deps.sh installs it)" >&2
    exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIDEWALL_FUZZ=ON -DTIDEWALL_BUILD_TESTS=OFF -DTIDEWALL_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_serializers
# A few valid values per reader, so the fuzzer starts past the headers.
seed() { mkdir -p "build/fuzz/corpus-$1"; printf "$3" > "build/fuzz/corpus-$1/$2"; }
seed json record '{"_name":"a","_distance":1.5,"_won":true,"_checkpoint":[1,2,3],"_towers":[{"_level":1,"_indexX":2}]}'
seed json vector '{"x":1.0,"y":2.5,"z":3.0}'
seed json text '"abc"'
seed binary int 'TWSB\x01\x00\x03\x00\x00\x00int\x01\x05\x00\x00\x00'
seed binary vector 'TWSB\x01\x00\x07\x00\x00\x00Vector3\x08\x02\x00\x00\x00\x01\x00\x00\x00x\x03\x00\x00\x00\x00\x00\x00\xf8\x3f\x01\x00\x00\x00y\x07\x01\x00\x00\x00\x05\x01\x00\x00\x00z'
seed xml vector '<save version="1" type="Vector3"><o><f name="x">1</f><f name="y">2.5</f><f name="z">-3</f></o></save>'
seed xml record '<save version="1" type="Keelhart.Fuzz.Record"><o><s name="_name" hex="1">0a41</s><b name="_won">true</b><a name="_towers"><o><i name="_level">2</i></o></a><n name="x"/></o></save>'
for reader in json binary xml; do
    corpus="build/fuzz/corpus-$reader"
    echo "fuzz.sh: $reader reader for $seconds s"
    TIDEWALL_FUZZ_READER=$reader build/fuzz/fuzz_serializers -max_total_time="$seconds" \
        -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
done
