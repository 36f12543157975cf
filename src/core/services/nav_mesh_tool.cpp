/*
 * Moves both ends onto the navigation mesh, searches between them and calls the callback once with
 * the filled-in request, even when there is no mesh.
 */
#include "core/services/nav_mesh_tool.h"

#include "platform/nav/nav_mesh.h"

namespace Marrowvale::NavMeshTool {
namespace {

void Answer(NavMeshToolPath& request, NavMesh& mesh) {
    const std::optional<Vector3> start = mesh.NearestPoint(request.from, request.max_dist, request.layerMask);
    const std::optional<Vector3> goal = mesh.NearestPoint(request.to, request.max_dist, request.layerMask);
    // Leaves `success` false and `path` empty, so `GetDestination` falls back to the requested
    // end.
    if (!start || !goal) return;
    NavPath path = mesh.FindPath(*start, *goal, request.layerMask);
    request.success = path.status != NavPath::Status::Invalid;
    request.path = std::move(path.corners);
}

}  // namespace

void CalculatePath(Vector3 from, Vector3 to, int layerMask, float max_dist,
                   const std::function<void(const NavMeshToolPath&)>& callback) {
    NavMeshToolPath request{from, to, layerMask, max_dist};
    if (NavMesh* mesh = NavMesh::Get()) Answer(request, *mesh);
    // Says only that the search is over; whether it found anything is in `success`.
    request.completed = true;
    callback(request);
}

}  // namespace Marrowvale::NavMeshTool
