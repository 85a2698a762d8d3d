/*
 * Checks the SDK's groundwork: binding and finding services, running installers, reading the log
 * level from a preference, and writing JSON and numbers as text. The locator and installer tests
 * each fill a ServiceLocator of their own, so its contents are known exactly.
 */
#include "sdk/core/csharp_utility.h"
#include "sdk/core/json_utility.h"
#include "sdk/sdk_test.h"

using namespace engine;
using namespace MorvaneSDK;

namespace {

using SdkCoreTest = SdkTest;

struct IShape {
    virtual ~IShape() = default;
};
struct Padding {
    virtual ~Padding() = default;
};
// IShape is the second base here, so a pointer to it differs from the pointer to the Circle; a
// lookup that skipped the conversion would return a wrong address.
struct Circle : Padding, IShape {};
struct Square : IShape {};
struct NeverMade {
    NeverMade() { ADD_FAILURE(); }
};

TEST_F(SdkCoreTest, TheLocatorKeepsTheFirstBindingAndFindsContractsByTheirBase) {
    ServiceLocator locator;
    Square square;
    Square second;
    locator.Bind<Circle>().AsSingleton();
    // Never resolved and no IShape, so it must not be constructed; its constructor fails the test.
    locator.Bind<NeverMade>().AsSingleton();
    locator.Bind<Square>().FromInstance(square);
    EXPECT_FALSE(locator.Bind<Square>().FromInstance(second));
    EXPECT_EQ(CountLogged("Morvane:W: Square is already binded! Skipped."), 1);

    // Resolve looks for the bound type itself, ResolveMany goes by base class and keeps the order
    // of binding.
    EXPECT_EQ(locator.Resolve<IShape>(), nullptr);
    EXPECT_EQ(locator.ResolveMany<IShape>(), (std::vector<IShape*>{locator.Resolve<Circle>(), &square}));
}

template <char NAME, InstallerPriority PRIORITY>
struct Installer : IServiceInstaller {
    InstallerPriority Priority() const override { return PRIORITY; }
    void Install(ServiceLocator& locator) override { *locator.Resolve<std::string>() += NAME; }
};

TEST_F(SdkCoreTest, InstallersRunOnceByPriorityThenInTheOrderAdded) {
    ServiceLocator locator;
    std::string order;
    locator.Bind<std::string>().FromInstance(order);
    locator.AddInstaller<Installer<'d', InstallerPriority::Default>>();
    locator.AddInstaller<Installer<'b', InstallerPriority::Module>>();
    locator.AddInstaller<Installer<'c', InstallerPriority::Module>>();
    // The same type as the earlier b, so it is not run a second time.
    locator.AddInstaller<Installer<'b', InstallerPriority::Module>>();
    locator.AddInstaller<Installer<'a', InstallerPriority::Instant>>();
    // An Instant installer runs on being added, which is why the string is bound first.
    EXPECT_EQ(order, "a");
    locator.ProcessInstallers();
    locator.ProcessInstallers();
    EXPECT_EQ(order, "abcd");
}

TEST_F(SdkCoreTest, APreferenceOverridesTheLogLevel) {
    const std::pair<const char*, LogLevel> cases[] = {
        {"eRRor", LogLevel::Error}, {"0", LogLevel::Info}, {"none", LogLevel::None}, {"loud", LogLevel::Warning}};
    for (const auto& [text, level] : cases) {
        Preferences::SetString("MorvaneSDK.Logging.LogLevel", text);
        EXPECT_EQ(LoggingSettings().CurrentLogLevel(), level) << text;
    }
}

TEST(JsonUtilityTest, WritesAsciiInTheOrderSet) {
    Properties properties{{"z", 1}, {"text", "\"\\\n\x01é😀\xFF"}, {"list", std::vector<Value>{0.1f, 0.25, true, {}}}};
    // Setting a key again replaces its value but keeps its place, so z stays in front.
    properties.Set("z", Properties{{"big", std::int64_t{1} << 40}, {"nan", std::nan("")}});
    EXPECT_EQ(JsonUtility::Serialize(properties),
              R"({"z":{"big":1099511627776,"nan":null},"text":"\"\\\n\u0001\u00e9\ud83d\ude00\ufffd",)"
              R"("list":[0.1,0.25,true,null]})");
}

TEST(CSharpUtilityTest, RoundsTiesToEvenOnlyWhenAsked) {
    // 0.125 is exact in binary and so a true tie: the even neighbour is 0.12, the one away from
    // zero 0.13.
    EXPECT_EQ(CSharpUtility::ToStringInvariant(0.125, 2, true), "0.12");
    EXPECT_EQ(CSharpUtility::ToStringInvariant(0.125, 2, false), "0.13");
    EXPECT_EQ(CSharpUtility::ToStringInvariant(420.4, 0, true), "420");
}

}  // namespace
