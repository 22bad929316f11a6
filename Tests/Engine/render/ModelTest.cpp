/*
 * Checks how JSON descriptions become geometry: solids as closed surfaces, repeated and scattered
 * places, colours by name, and errors for bad input. Solids are judged by their enclosed volume
 * rather than by single triangles, which also reveals holes and wrongly turned faces.
 */
#include "Engine/core/Json.h"
#include "Engine/render/model/ModelData.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

class Models : public Testing::EngineTest {
protected:
    // Takes the value of "shapes" alone, normally an array, and throws while the model is being
    // constructed if the content is wrong.
    static ModelData Read(const std::string& shapes) {
        return ModelData(Json::Parse(R"({"shapes": )" + shapes + '}', "test"));
    }
};

/// Positive only for a closed surface whose triangles all face outwards.
float Volume(const Surface& surface) {
    float volume = 0;
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        // Measured from afar, so that a hole shows.
        const auto corner = [&](int n) { return surface.points[surface.indices[i + n]].position + Vec3(3, 5, 7); };
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface the parts outside the solid cancel out; with the winding reversed the sum turns
        // negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // Volumes follow from the usual formulas: the lathe is a disc of radius 2 under one of radius
    // 1, each 1 high, so 4 pi + pi = 15.71. The two extruded outlines run in opposite directions,
    // and both must face outwards.
    const std::pair<std::string, float> cases[] = {
        {R"("sphere": [1, 2, 1])", 8.38F},
        {R"("dome": 1)", 2.09F},
        {R"("capsule": 1, "to": [0, 0, 2])", 10.47F},
        {R"("cone": [1, 3])", 3.14F},
        {R"("cylinder": [1, 2])", 6.28F},
        {R"("box": [1, 2, 3], "round": 0)", 6},
        {R"("box": 2, "round": 0.5)", 6.88F},
        {R"("torus": [2, 0.5])", 9.87F},
        {R"("torus": [4, 0.5], "arc": 180)", 10.18F},
        {R"("lathe": [1, 2, 1, 1, 2, 1, 2, 0])", 15.71F},
        {R"("tube": [0, 0, 0, 1, 0, 0, 5, 1])", 16.96F},
        {R"("extrude": [0, 0, 0, 2, 1, 2, 1, 1, 2, 1, 2, 0], "depth": 2)", 6},
        {R"("extrude": [0, 0, 2, 0, 2, 2, 0, 2], "depth": 2, "bevel": 0.5)", 4.67F},
    };
    for (const auto& [solid, volume] : cases) {
        SCOPED_TRACE(solid);
        // The fine tolerance keeps flat facets from losing much volume, so the result can be held
        // to a thirtieth of the expected value.
        Surface surface = (*ReadSolid(Json::Parse('{' + solid + '}', "test"), {})->make)({.tolerance = 0.001F});
        EXPECT_NEAR(Volume(surface), volume, volume / 30);
        // Mirroring in x reverses the winding of the triangles, so Transform has to turn them back
        // or the volume would come out negative.
        surface.Transform(ComposeMatrix(kZero, kNoRotation, {-1, 1, 1}));
        EXPECT_NEAR(Volume(surface.Welded()), volume, volume / 30);
    }
}

TEST_F(Models, CopiesMultiplyAndAScatterKeepsItsRules) {
    const auto placesOf = [](const char* text) { return ReadPlaces(Json::Parse(text, "test")); };
    const auto copies = placesOf(R"({"at": [0, 0, 1], "ring": 4, "row": [2, 5, 0, 0], "mirror": true})");
    ASSERT_EQ(copies.size(), 16U);
    // 4 * 2 * 2 = 16 places, with the ring varying fastest and the mirror slowest. Index 13 = 8 +
    // 4 + 1 is the mirrored half, second in the row, second in the ring: (1, 0, 0) moved by 5 and
    // mirrored to -6.
    EXPECT_NEAR(glm::distance(Vec3(copies[13][3]), Vec3(-6, 0, 0)), 0, 1e-5);

    const char* scatter = R"({"scatter": {"count": 20, "x": [-5, 5], "z": [-5, 5], "clear": [6, 6], "gap": 1}})";
    const auto places = placesOf(scatter);
    EXPECT_EQ(places.size(), 20U);
    EXPECT_EQ(places, placesOf(scatter));
    for (const Mat4& place : places) {
        // The cleared 6 by 6 square reaches 3 to either side, so at least one coordinate must be 3
        // or more. The count below is 1 because a place finds itself.
        EXPECT_GE(std::max(std::abs(place[3].x), std::abs(place[3].z)), 3);
        EXPECT_EQ(std::ranges::count_if(places, [&](const Mat4& other) { return distance(other[3], place[3]) < 1; }),
                  1);
    }
}

TEST_F(Models, APalettePrevailsOverAPiecesDefaults) {
    const ModelData model = Read(R"([{"palette": {"eye": "#FF0000"}, "shapes": [
        {"defaults": {"eye": "#0000FF"}, "shapes": [{"disc": 1, "color": "eye+50"}]}]}])");
    // Red from the outer palette wins over the inner blue, and "+50" takes it halfway to white.
    EXPECT_EQ(model.GetMesh(ModelData::Detail::Field).Vertices()[0].color, Vec3(1, 0.5, 0.5));
}

TEST_F(Models, MistakesAreReportedWhenRead) {
    // Among them are a misspelt solid, an unknown colour name, an object in place of the array,
    // and lists with too few numbers.
    for (const char* shapes : {R"([{"sphear": 1}])", R"([{"sphere": 1, "color": "nocolour"}])", R"({"wing": []})",
                               R"([{"lathe": [1, 0, 1]}])", R"([{"cone": 1}])", R"([{"sphere": 1, "scale": [1, 2]}])",
                               R"([{"stamp": "nothing"}])"}) {
        EXPECT_THROW(Read(shapes), ContentError) << shapes;
    }
}

}  // namespace
}  // namespace Engine
