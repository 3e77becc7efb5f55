// line_renderer.h: polylines and 3D text, as data for the renderer.
//
// - LineRenderer points are in world space by default (local to the transform otherwise); width
//   and colour run from the start to the end of the line.
// - TrailRenderer records its world position each frame (late, after the frame's motion) while
//   emitting, dropping points older than `time` seconds; Clear() forgets them (pooled bullets).
// - Text3D is text placed in the world (labels over towers and corpses), drawn facing -z of its
//   transform, `characterSize` world units per em at font size 10 (the reference size).
#pragma once

#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/types/enum_table.h"

#include <string>
#include <vector>

namespace Engine {

class LineRenderer final : public Renderer {
    ENG_OBJECT(LineRenderer, Renderer)
public:
    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    /// Grows with zero points or cuts the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;       ///< zero for an index out of range
    void SetPosition(int index, Vector3 point); ///< ignored out of range
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    /// The points in world space.
    std::vector<Vector3> GetWorldPositions() const;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Width at `t` in [0, 1] along the line.
    float WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t); }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

private:
    std::vector<Vector3> positions;
};

class TrailRenderer final : public Renderer {
    ENG_OBJECT(TrailRenderer, Renderer)
public:
    struct Point {
        Vector3 position{0.0f};
        float age = 0.0f;
    };

    float time = 5.0f;              ///< seconds a point lives
    float minVertexDistance = 0.1f; ///< world units between recorded points
    bool emitting = true;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::Clear();

    /// Oldest first.
    const std::vector<Point>& GetPoints() const { return points; }
    int GetPositionCount() const { return static_cast<int>(points.size()); }
    void Clear() { points.clear(); }

protected:
    void OnLateFrame() override;
    void OnDisabled() override
    {
        Renderer::OnDisabled();
        points.clear();
    }

private:
    std::vector<Point> points;
};

ENG_ENUM(TextAlignment, int, Left = 0, Center = 1, Right = 2)
/// Where the text box sits relative to the transform.
ENG_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
         MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)

class Text3D final : public Renderer {
    ENG_OBJECT(Text3D, Renderer)
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    int fontSize = 10;
    float characterSize = 1.0f;
    std::string font = "DejaVuSans";
    TextAlignment alignment = TextAlignment::Center;
    TextAnchor anchor = TextAnchor::MiddleCenter;

private:
    std::string text;
    Color color = Color::White();
};

} // namespace Engine
