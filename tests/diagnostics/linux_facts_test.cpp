// The Linux sources of the facts: the parsers on copies of real system files, and the
// reader on a folder laid out as the system's root.

#include "tools/diagnostics/linux_facts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_map.h"

namespace qz::probelet {
namespace {

std::string fixture(const std::string& name) {
    return qz::test::lees_bytes(std::string(PROBELET_FIXTURES) + "/" + name);
}

TEST(LinuxFactsTest, ParsersReadTheSystemFiles) {
    EXPECT_EQ(parse_meminfo_total(fixture("meminfo")), 16318412ull * 1024);
    EXPECT_EQ(parse_meminfo_total(fixture("meminfo_without_total")), std::nullopt);
    EXPECT_EQ(parse_meminfo_total(""), std::nullopt);

    EXPECT_EQ(parse_cpuinfo_model(fixture("cpuinfo_x86")), "Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz");
    EXPECT_EQ(parse_cpuinfo_model(fixture("cpuinfo_arm")), "Raspberry Pi 4 Model B Rev 1.4");
    EXPECT_EQ(parse_cpuinfo_model(fixture("cpuinfo_arm_hardware_only")), "Allwinner sun8i Family");
    EXPECT_EQ(parse_cpuinfo_model(fixture("cpuinfo_nameless")), "");

    EXPECT_EQ(parse_os_release(fixture("os-release")), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(parse_os_release(fixture("os-release_without_pretty_name")), "Tiny Linux 3.1 \"Quiet\"");
    EXPECT_EQ(parse_os_release(""), "");

    EXPECT_TRUE(parse_default_route(fixture("route")));
    // A default entry that is not up does not count; neither does a header alone.
    EXPECT_FALSE(parse_default_route(fixture("route_without_default")));
    EXPECT_FALSE(parse_default_route("Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n"));
}

TEST(LinuxFactsTest, AdministratorIsRootOrAnAdministratorsGroup) {
    EXPECT_TRUE(is_administrator(0, {}));
    EXPECT_FALSE(is_administrator(1000, {"anna", "audio", "users"}));
    for (const char* g : {"sudo", "wheel", "admin"}) EXPECT_TRUE(is_administrator(1000, {"anna", g})) << g;
    EXPECT_FALSE(is_administrator(1000, {"sudoers", "adm"}));
}

TEST(LinuxFactsTest, ReaderTakesTheFilesBelowItsRoot) {
    qz::test::TempMap root;
    for (const char* folder : {"proc/sys/kernel", "proc/net", "etc"})
        std::filesystem::create_directories(root.pad(folder));
    qz::test::schrijf_bytes(root.pad("proc/cpuinfo"), fixture("cpuinfo_x86"));
    qz::test::schrijf_bytes(root.pad("proc/meminfo"), fixture("meminfo"));
    qz::test::schrijf_bytes(root.pad("proc/net/route"), fixture("route"));
    qz::test::schrijf_bytes(root.pad("proc/sys/kernel/osrelease"), "6.1.0-18-amd64\n");
    qz::test::schrijf_bytes(root.pad("etc/os-release"), fixture("os-release"));

    const LinuxFacts facts(root.pad(""));
    EXPECT_EQ(facts.processor_name(), "Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz");
    EXPECT_EQ(facts.memory_total(), 16318412ull * 1024);
    EXPECT_EQ(facts.os_name(), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(facts.os_version(), "6.1.0-18-amd64");
    EXPECT_EQ(facts.default_route(), true);

    // Without os-release the system is named by its kernel.
    std::filesystem::remove(root.pad("etc/os-release"));
    EXPECT_EQ(facts.os_name(), "Linux");

    // A source that cannot be read, or that names nothing, gives no fact: never an empty
    // text, 0 or false that would pass for one.
    qz::test::schrijf_bytes(root.pad("proc/cpuinfo"), fixture("cpuinfo_nameless"));
    EXPECT_EQ(facts.processor_name(), std::nullopt);
    for (const char* file : {"proc/cpuinfo", "proc/meminfo", "proc/net/route", "proc/sys/kernel/osrelease"})
        std::filesystem::remove(root.pad(file));
    EXPECT_EQ(facts.processor_name(), std::nullopt);
    EXPECT_EQ(facts.memory_total(), std::nullopt);
    EXPECT_EQ(facts.os_version(), std::nullopt);
    EXPECT_EQ(facts.default_route(), std::nullopt);
    qz::test::schrijf_bytes(root.pad("proc/net/route"), fixture("route_without_default"));
    EXPECT_EQ(facts.default_route(), false);

    EXPECT_TRUE(facts.free_bytes(root.pad("")).has_value());
    EXPECT_EQ(facts.free_bytes(root.pad("missing")), std::nullopt);
}

TEST(LinuxFactsTest, ProgramsAreFoundOnlyAsRunnableFilesInAbsoluteFolders) {
    qz::test::TempMap map;
    // In a: a file that may not be run and a folder; in b: two programs.
    std::filesystem::create_directories(map.pad("a/tool"));
    std::filesystem::create_directories(map.pad("b"));
    qz::test::schrijf_bytes(map.pad("a/plain"), "data");
    for (const char* program : {"b/plain", "b/tool"}) {
        qz::test::schrijf_bytes(map.pad(program), "#!/bin/sh\n");
        ::chmod(map.pad(program).c_str(), 0755);
    }
    const std::string path = map.pad("a") + ":relative:" + map.pad("b");

    EXPECT_EQ(find_in_path("tool", path), map.pad("b/tool"));
    EXPECT_EQ(find_in_path("plain", path), map.pad("b/plain"));
    EXPECT_EQ(find_in_path("none", path), "");
    EXPECT_EQ(find_in_path("b/tool", map.pad("")), "");
    EXPECT_EQ(find_in_path("tool", ""), "");
}

}  // namespace
}  // namespace qz::probelet
