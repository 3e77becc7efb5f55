# The serializer fuzz target; included only with TIDEWALL_FUZZ (tools/fuzz.sh).
add_executable(fuzz_serializers ${CMAKE_CURRENT_LIST_DIR}/fuzz_serializers.cpp)
target_compile_options(fuzz_serializers PRIVATE ${TIDEWALL_WARNINGS})
target_link_libraries(fuzz_serializers PRIVATE tidewall_game)
target_link_options(fuzz_serializers PRIVATE -fsanitize=fuzzer)
