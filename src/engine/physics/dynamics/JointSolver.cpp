/*
 * Turns each link between two bodies into velocity constraints and solves them by impulses.
 * JointBlock takes a fully locked anchor together with the drive or a full angular lock, and
 * appendRows makes a JointRow for each limit, single locked axis, motor or tether left over. Both
 * read and change the same two solver bodies, so each solve sees what the others have just done.
 * Preparing comes first, as it fixes arms, masses and wanted speeds from the current pose. Storing
 * the block overwrites the link's impulses while storing a row adds to them, so the block goes
 * first.
 */
#include "engine/physics/dynamics/JointSolver.h"

#include <utility>

namespace tussle::physics {
namespace {

constexpr float kErrorCorrection = 0.5f;  // share of a joint's error mended in one step
constexpr float kWarmStart = 0.5f;        // more makes bites explode and standing units tremble
constexpr float kWeakestDrive = 1e-5f;    // N·m·s per radian

/// Radians. Further from its limits than this, a joint spends no rows on them.
constexpr float kFarFromLimit = 0.25f;

// A quaternion and its negative are the same turn; the one with w at or above 0 turns by at most
// half a circle.
Quat shortWay(Quat turn) {
  return turn.w < 0 ? -turn : turn;
}
Vec3 vectorOf(Quat turn) {
  return {turn.x, turn.y, turn.z};
}

Vec3 rotationVector(Quat turn) {
  turn = shortWay(turn);
  const float sine = length(vectorOf(turn));
  // Angle over sine tends to 2 as the turn vanishes, so the constant avoids 0/0. For a quarter
  // turn the sine and w are 0.707, the factor is 1.571 / 0.707 = 2.22, and the result is 1.571
  // long.
  return vectorOf(turn) * (sine < 1e-4f ? 2 : 2 * std::atan2(sine, turn.w) / sine);
}

float angleAbout(int axis, Quat shortTurn) {
  return 2 * std::atan2(vectorOf(shortTurn)[axis], shortTurn.w);
}

/// A drive that pulled against a limit would overpower it in so few iterations.
Quat reachableTarget(const Link& link) {
  if (link.angular.all(JointMotion::Free)) return link.target;
  Vec3 tangents(0);
  for (int axis = 0; axis < 3; ++axis) {
    if (link.angular.motion[axis] == JointMotion::Locked) continue;
    // The bounds stop just short of half a turn, where the tangent of the half angle would run off
    // to infinity.
    const JointRange range =
        link.angular.motion[axis] == JointMotion::Free ? JointRange{-3.14f, 3.14f} : link.angular.range[axis];
    tangents[axis] = std::tan(std::clamp(angleAbout(axis, shortWay(link.target)), range.low, range.high) / 2);
  }
  // Normalizing keeps each component's ratio to w, so angleAbout reads back the clamped angle on
  // each axis. A target of 1.2 with a high limit of 0.8 gives the tangent of 0.4, which reads back
  // as 0.8. Locked axes stay at 0.
  return glm::normalize(Quat(1, tangents.x, tangents.y, tangents.z));
}

class RowBuilder {
public:
  RowBuilder(Link& link, SolverBody& parent, SolverBody& child, float step, std::vector<JointRow>& rows)
      : link_(link),
        parent_(parent),
        child_(child),
        step_(step),
        rows_(rows),
        frame_(link.parent.body->rotation * link.parent.frame) {}

  void addLinear() {
    const Vec3 gap = link_.gap();
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 direction = frame_ * Mat3(1)[axis];
      addFreedom(along(direction), dot(gap, direction), link_.linear, axis);
    }
  }

  /// A lock holds one component of the relative quaternion at zero, which stays sound through a hinge's full turn.
  void addAngular() {
    const Quat turn = shortWay(conjugate(frame_) * link_.child.body->rotation * link_.child.frame);
    const Vec3 v = vectorOf(turn);
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 unit = Mat3(1)[axis];
      // Its dot product with the relative spin, in the parent's frame, is the rate of twice this
      // component, hence the 2 in the locked case below.
      const Vec3 componentRate = unit * turn.w + cross(v, unit);
      if (link_.angular.motion[axis] == JointMotion::Locked) {
        addFreedom(about(frame_ * componentRate), 2 * v[axis], link_.angular, axis);
      } else {
        const float angle = angleAbout(axis, turn);
        const JointRange& range = link_.angular.range[axis];
        if (angle - range.low > kFarFromLimit && range.high - angle > kFarFromLimit) continue;
        // The exact derivative of angleAbout. The small term keeps the divisor above zero when w
        // and this component both vanish, as in a half turn about another axis.
        const Vec3 angleRate = (componentRate * turn.w + v * v[axis]) / (turn.w * turn.w + v[axis] * v[axis] + 1e-4f);
        addFreedom(about(frame_ * angleRate), angle, link_.angular, axis);
      }
    }
  }

  void addMotor() {
    JointRow row = about(frame_ * Vec3(1, 0, 0));
    row.wantedSpeed = link_.motorSpeed;
    // A torque limit becomes an impulse limit over the step, so a motor that can't reach its speed
    // just pushes with its full torque.
    row.impulseRange = {-link_.motorTorque * step_, link_.motorTorque * step_};
    add(row);
  }

  void addTether() {
    const Vec3 gap = link_.gap();
    const float distance = length(gap);
    // Anchors that coincide give no direction to pull along.
    if (distance > 1e-5f) addSpringyLimit(along(gap / distance), distance, link_.tetherLength, link_.tether);
  }

private:
  JointRow along(Vec3 direction) const {
    // The parent's lever reaches across the gap to the child's anchor, because the axis turns with
    // the parent and sweeps that point along.
    return {.linear = lanes(direction),
            .parentAngular = lanes(cross(link_.parent.arm() + link_.gap(), direction)),
            .childAngular = lanes(cross(link_.child.arm(), direction))};
  }

  static JointRow about(Vec3 axis) { return {.parentAngular = lanes(axis), .childAngular = lanes(axis)}; }

  void addFreedom(JointRow row, float position, const Link::Freedoms& freedoms, int axis) {
    if (freedoms.motion[axis] == JointMotion::Locked) {
      row.wantedSpeed = -position * Softness::rigid(step_).rate;
      add(row);
    } else if (freedoms.motion[axis] == JointMotion::Limited && freedoms.limitSpring.spring > 0) {
      addSpringyLimit(row, position, freedoms.range[axis], freedoms.limitSpring);
    } else if (freedoms.motion[axis] == JointMotion::Limited) {
      addStop(row, position - freedoms.range[axis].low, 1);
      addStop(row, freedoms.range[axis].high - position, -1);
    }
  }

  /// Allows the speed that just uses up the `room` left, and pushes only toward `side`.
  void addStop(JointRow row, float room, float side) {
    // With a step of 0.01, a room of 0.02 above the low stop allows an approach at 2 per second,
    // and an overrun of 0.02 asks for a return at 1 per second.
    row.wantedSpeed = -side * room * (room > 0 ? 1 / step_ : Softness::rigid(step_).rate);
    (side > 0 ? row.impulseRange.low : row.impulseRange.high) = 0;
    add(row);
  }

  void addSpringyLimit(JointRow row, float position, JointRange range, JointSpring spring) {
    const float error = std::clamp(position, range.low, range.high) - position;
    // A true range pushes only back inward and needs no row while inside. Equal ends make a spring
    // to one position, which pulls both ways.
    if (range.low < range.high) {
      if (error == 0) return;
      (error > 0 ? row.impulseRange.low : row.impulseRange.high) = 0;
    }
    const Softness softness = Softness::of(spring.spring, spring.damper, step_);
    row.wantedSpeed = error * softness.rate;
    row.compliance = softness.compliance;
    add(row);
  }

  void add(JointRow row) {
    const float response = dot(row.linear, row.linear) * (parent_.inverseMass + child_.inverseMass) +
                           dot(row.parentAngular, parent_.inverseInertia * row.parentAngular) +
                           dot(row.childAngular, child_.inverseInertia * row.childAngular);
    // Neither body would answer the impulse, as when both are immovable, and the mass would divide
    // by nearly zero.
    if (response < 1e-12f) return;
    row.mass = 1 / (response + row.compliance);
    row.link = &link_;
    row.parent = &parent_;
    row.child = &child_;
    rows_.push_back(row);
  }

  Link& link_;
  SolverBody& parent_;
  SolverBody& child_;
  float step_;
  std::vector<JointRow>& rows_;
  Quat frame_;  ///< The parent's end, in the world.
};

}  // namespace

Softness Softness::rigid(float step) {
  return {kErrorCorrection / step, 0};
}

Softness Softness::of(float spring, float damper, float step) {
  // Step 0.01, spring 100 and damper 1 give a resistance of 2, so a rate of 50 and a compliance of
  // 50. The floor keeps both divisions finite when spring and damper are 0.
  const float resistance = std::max(step * spring + damper, kWeakestDrive);
  return {spring / resistance, 1 / (step * resistance)};
}

void JointBlock::prepare(float step) {
  const Link& link = *link_;
  parentArm_ = lanes(link.parent.arm());
  childArm_ = lanes(link.child.arm());
  LaneMatrix angularResponse = parent_->inverseInertia + child_->inverseInertia;
  linearMass_ = coupling_ = couplingBack_ = LaneMatrix::diagonal(0);
  wantedVelocity_ = linearImpulse_ = Lanes{};
  maxLinearImpulse_ = link.breakForce * step;
  tearing_ = link.tearing;
  if (link.linear.all(JointMotion::Locked)) {
    const LaneMatrix parentCross = LaneMatrix::crossing(parentArm_);
    const LaneMatrix childCross = LaneMatrix::crossing(childArm_);
    const LaneMatrix parentLever = parentCross * parent_->inverseInertia;
    const LaneMatrix childLever = childCross * child_->inverseInertia;
    const LaneMatrix lever = parentLever + childLever;
    linearMass_ = (LaneMatrix::diagonal(parent_->inverseMass + child_->inverseMass) - parentLever * parentCross -
                   childLever * childCross)
                      .inverted();
    coupling_ = linearMass_ * lever;
    couplingBack_ = coupling_.transposed();
    // What is left of the turning response once the anchor holds. Inverting this instead of the
    // plain sum is what lets the block solve anchor and turn together, without iterating between
    // them.
    angularResponse = angularResponse - couplingBack_ * lever;
    const Lanes gap = lanes(link.child.body->center - link.parent.body->center) + childArm_ - parentArm_;
    wantedVelocity_ = -gap * Softness::rigid(step).rate;
    linearImpulse_ = lanes(link.linearImpulse) * kWarmStart;
  }
  prepareAngular(angularResponse, step);
  if (tearing_) {
    // Never below 1, so a weaker start is left alone. A start of 30 against a limit of 20 gives
    // 1.5, and both impulses shrink to two thirds. This must follow prepareAngular, which sets the
    // angular one.
    const float warm = std::max(length(vec3(linearImpulse_)) / maxLinearImpulse_, 1.0f);
    linearImpulse_ *= 1 / warm;
    angularImpulse_ *= 1 / warm;
  }
}

/// It holds no harder than its break force. The turn is held with the anchor, so the two give way in step, as though
/// it held for the share of the step that its break force bears.
void JointBlock::solveTearing(Lanes linear, Lanes total) {
  Lanes held = linearImpulse_ + linear;
  if (const float pulled = dot(held, held); pulled > maxLinearImpulse_ * maxLinearImpulse_) {
    const float share = maxLinearImpulse_ / std::sqrt(pulled);
    held *= share;
    total *= share;
  }
  // The bodies already carry the earlier impulses, so only the difference is pushed.
  push(held - linearImpulse_, total - angularImpulse_);
  linearImpulse_ = held;
  angularImpulse_ = total;
}

bool JointBlock::markTearing() const {
  // A link already marked answers false, so it doesn't ask for another solve. The mark takes
  // effect at the next prepare, which copies it.
  if (link_->tearing || !(length(vec3(linearImpulse_)) > maxLinearImpulse_)) return false;
  return link_->tearing = true;
}

void JointBlock::prepareAngular(const LaneMatrix& response, float step) {
  const Link& link = *link_;
  const bool locked = link.angular.all(JointMotion::Locked);
  maxAngularImpulse_ = locked ? std::numeric_limits<float>::infinity() : link.drive.maximumForce * step;
  if (!locked && link.drive.spring == 0 && link.drive.damper == 0) {
    // With zero mass the block applies no angular impulse, and the turn stays free.
    angularMass_ = LaneMatrix::diagonal(0);
    wantedSpin_ = angularImpulse_ = Lanes{};
    compliance_ = 0;
    return;
  }
  const Softness softness = locked ? Softness::rigid(step) : Softness::of(link.drive.spring, link.drive.damper, step);
  Quat wanted = link.parent.body->rotation * link.parent.frame;
  if (!locked) wanted *= reachableTarget(link);
  // The turn from the child's present pose to the wanted one, in world axes like the spins it is
  // compared with.
  wantedSpin_ = lanes(rotationVector(wanted * conjugate(link.child.body->rotation * link.child.frame))) * softness.rate;
  compliance_ = softness.compliance;
  angularMass_ = (response + LaneMatrix::diagonal(compliance_)).inverted();
  // An impulse built up under another spring stiffness would be a wrong start, so a changed drive
  // begins from zero.
  angularImpulse_ = lanes(link.angularImpulse) * (link.lastSpring == link.drive.spring ? kWarmStart : 0);
}

void JointBlock::store() const {
  link_->linearImpulse = vec3(linearImpulse_);
  link_->angularImpulse = vec3(angularImpulse_);
  link_->lastSpring = link_->drive.spring;
}

void JointRow::solve() {
  const float speed = dot(linear, child->velocity - parent->velocity) + dot(childAngular, child->spin) -
                      dot(parentAngular, parent->spin);
  // The running total is clamped, not the change, so a later iteration can take back what an
  // earlier one gave. With a total of 3, a correction of -5 and a low bound of 0, the change is
  // -3.
  const float total =
      std::clamp(impulse + (wantedSpeed - speed - compliance * impulse) * mass, impulseRange.low, impulseRange.high);
  const float change = total - std::exchange(impulse, total);
  parent->push(linear * -change, parentAngular * -change);
  child->push(linear * change, childAngular * change);
}

// The rows point to the link and both bodies, which must stay where they are in memory until the
// rows are solved and stored.
void appendRows(Link& link, SolverBody& parent, SolverBody& child, float step, std::vector<JointRow>& rows) {
  RowBuilder builder(link, parent, child, step, rows);
  if (link.motorTorque > 0) builder.addMotor();
  if (link.tether.spring > 0 || link.tether.damper > 0) builder.addTether();
  if (!link.angular.all(JointMotion::Locked)) builder.addAngular();
  if (!link.linear.all(JointMotion::Locked)) builder.addLinear();
}

}  // namespace tussle::physics
