#!/usr/bin/env python3
# Writes content/play/Playthrough.play, the apartment's scripted player, from the level's geometry:
# walks of whole frames between the terminals' standing points, looks measured in the rooms where
# each terminal was first played. Run it from the repository's root after moving a terminal.
F = 1/60; SPEED = 250; UNIT = 2.5
out = []
t = 0.0
aim = [0.0, 0.0]          # look units away from the heading
heading = 0               # degrees
def emit(line): out.append(line)
def at(dt=0.1):
    global t; t = round(t + dt, 4)
def comment(s): emit('# ' + s)
def look_to(yaw, pitch):
    dy, dp = yaw - aim[0], pitch - aim[1]
    if abs(dy) > 1e-6 or abs(dp) > 1e-6:
        emit(f"{t:g} look {dy:.6g} {dp:.6g}"); aim[0], aim[1] = yaw, pitch
    at()
def press(wait=0.1):
    emit(f"{t:g} press Interact"); emit(f"{t+0.05:g} release Interact"); at(max(wait, 0.1))
def turn(to):
    global heading
    look_to(0, 0)
    d = ((to - heading + 180) % 360) - 180
    if d: emit(f"{t:g} look {d/UNIT:g} 0"); heading = to; at()
def walk(to, frames):
    global t
    turn(to)
    # start on a frame boundary, walk whole frames
    start = round(t / F) * F + F
    emit(f"{start:.5g} move 1 0"); emit(f"{start + frames*F:.5g} move 0 0")
    t = round(start + frames*F + 0.1, 4)
def wait_until(time):
    global t; t = max(t, time)

# workstation looks measured in the workstation room, from 78.33 units before its screen
UNLOCK = (-1.30981, 8.99244)
S1 = (UNLOCK[0]-13.4689, UNLOCK[1]-1.75889)
S2 = (S1[0]+13.8929, S1[1]+0.856482)
S3 = (S2[0]+14.1411, S2[1]-0.827393)
# the automate button, its centre (900, 70) on the job page, from the stage buttons' looks and pixels
AUTO = (17.0, 3.3)
# console looks measured in the upgrade room, 74 units before its screen
UNIFORM, RATION, COOLDOWN, QUALITY, AUTOMATE = -12, -0.8, -9.2, 1.2, 11.2

def job(stage, final):
    look_to(*S1); press(stage)
    look_to(*S2); press(stage)
    look_to(*S3); press(final)

HEADER = '''# The scripted player of the apartment: input alone, from waking in the bedroom to the end of the
# area (the credits past the final door). Written by tools/playthrough_plan.py from the level's geometry; do not edit by hand.
# One "look" unit turns 2.5 degrees; walking covers 250 units a second, 1/60 s a frame.
end level: opened MainMenu
end widget: shown Credits_C
milestone menu widget: shown MainMenu_C
milestone bedroom level: opened Apartment_PERSISTENT
milestone workstation@Uniforms page: TerminalA_UI_C.WidgetSwitcher_1 3
milestone sale@Exchange page: CheatTerminal_UI_C.WidgetController 4
milestone gift@Exchange sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_BirthdayCollect
account input
account level
account widget
account page: UpgradeTerminal_UI_C
account page: CheatTerminal_UI_C
account page: WidgetSwitcher_1 4
account page: WidgetSwitcher_0 4
account sound: UserInterface_NotEnoughCredits
account sound: UserInterface_UnlockWorkstation
account sound: UserInterface_Upgrade
account sound: UserInterface_AutoOn
account sound: UserInterface_BirthdayCollect
account sound: /Game/Assets/Audio/SFX/VE_SFX_Door_
account sound: /Game/Assets/Audio/SFX/VE_SFX_Workstation3_
account sound: VO
account text: HUD_C.SubtitleDisplay
account text: HUD_C.AchievementTextDisplay
account text: HUD_C.CitizenLevelAmount
account call: VESKA
'''
comment("The exchange stands against the bedroom's south wall, its screen facing north: 45 frames south put")
comment("the player 73.85 units before it, as in the exchange room, aiming at its birthday button.")
at(0.5); walk(-90, 45); look_to(3.7, 4.5); wait_until(2.0); press()
comment("The gift comes 26 s after the press; the bedroom door opens 5 s later and rises for 3 s.")
wait_until(36.0)
comment("Out of the bedroom: north to the doorway, east into the hall, north to the uniform workstation,")
comment("78.33 units before its screen as in the workstation room, where its looks were measured.")
walk(90, 117); walk(0, 108); walk(90, 106)
look_to(*UNLOCK); press(0.5)
comment("Jobs: each stage's button once the stage before has played.")
def jobs(n, stage=2.6, final=3.1):
    for _ in range(n): job(stage, final)
jobs(5)
comment("To the upgrade console against the south wall, 74 units before its screen as in the upgrade room:")
comment("the uniform branch, its cool-down.")
walk(0, 72); walk(-90, 220)
look_to(UNIFORM, 0); press(0.3); look_to(COOLDOWN, 0); press(0.3)
comment("Back to the uniform workstation.")
walk(90, 220); walk(180, 72); turn(90)
comment("The pause menu once: its RESUME button at window pixel (960, 334) of 1920 x 1080.")
emit(f"{t:g} tap Pause"); at(0.5); emit(f"{t:g} click 960 334"); at(0.5)
jobs(8)
comment("Back to the console: the uniform quality, which raises the payout.")
walk(0, 72); walk(-90, 220)
look_to(QUALITY, 0); press(0.3)
walk(90, 220); walk(180, 72); turn(90)
jobs(10)
comment("To the exchange in the bedroom, while the overseer is active: refused.")
walk(-90, 106); walk(180, 108); walk(-90, 117)
look_to(3.7, 4.5); press()
comment("The overseer goes to standby at 306.47 s (its cycle is drawn from a fixed seed) and the")
comment("refusal's cooldown has ended: the offer, then yes.")
wait_until(310.0); press(0.5); press(0.5)
comment("Back to the uniform workstation, from the exchange's standing point.")
look_to(0, 0); walk(90, 117); walk(0, 108); walk(90, 106)
jobs(10)
comment("To the console: the uniform branch, its automation.")
walk(0, 72); walk(-90, 220)
look_to(UNIFORM, 0); press(0.3); look_to(AUTOMATE, 0); press(0.3)
comment("Back to the uniform workstation: its automate button, then 400 units east to the ration one,")
comment("whose unlock comes once the automated jobs have paid for it.")
walk(90, 220); walk(180, 72); turn(90)
look_to(*AUTO); press(0.5)
walk(0, 96); turn(90)
wait_until(t + 60); look_to(*UNLOCK); press(0.5)
jobs(3)
comment("To the console: the ration branch, its cool-down and quality; back to the ration workstation.")
walk(180, 24); walk(-90, 220)
look_to(RATION, 0); press(0.3); look_to(COOLDOWN, 0); press(0.3)
comment("The automated uniforms pay for the ration quality and automation, bought as the credit comes in.")
wait_until(t + 65); look_to(QUALITY, 0); press(0.3)
wait_until(t + 125); look_to(AUTOMATE, 0); press(0.3)
comment("To the artillery workstation, 450 units east of the ration one; its unlock.")
walk(90, 220); walk(0, 108); turn(90)
wait_until(t + 320); look_to(*UNLOCK); press(0.5)
comment("Back to the exchange for two more sales in the overseer's standby (its cycle, drawn from a")
comment("fixed seed, read off a run): their citizen points lift the player to the last citizen level.")
walk(-90, 106); walk(180, 288); walk(-90, 117); look_to(3.7, 4.5)
wait_until(1105.0); press(0.5); press(0.5)
wait_until(1185.0); press(0.5); press(0.5)
wait_until(1260.0); press(0.5); press(0.5)
comment("The final door opens at the last citizen level: north to the doorway, east through the hall")
comment("and past the final door, where the credits come up.")
look_to(0, 0); walk(90, 117); walk(0, 372)

# The road in from the start screen: at 4 s it gives way to the main menu, whose New Game lies at
# window pixel (491, 626) of 1920 x 1080; the subtitle question's Yes at (810, 599). The apartment
# opens 304 frames in, and every time above counts from there.
MENUS = ["4.3 mouse 491 626", "4.4 click 491 626", "4.8 mouse 810 599", "4.9 click 810 599"]
OPENED = 304 * F
def shifted(line):
    if line.startswith('#'): return line
    time, rest = line.split(' ', 1)
    return f"{float(time) + OPENED:.4f}".rstrip('0').rstrip('.') + ' ' + rest
body = ["# From the start screen through New Game and Yes into the apartment."] + MENUS + [shifted(l) for l in out]
open('content/play/Playthrough.play', 'w').write(HEADER + '\n'.join(body) + '\n')
