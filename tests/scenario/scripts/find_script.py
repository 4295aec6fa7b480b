#!/usr/bin/env python3
"""Searches for a zeltavo-replay record script that lives long, for the
fixtures next to this file: when the game's behaviour changes and a fixture
no longer reaches where its test expects, grow a new one from its start.

Each try plays the whole game with `zeltavo-replay record`; the game being
deterministic for a seed, a try is judged by the game frames played before
the game ended (a game that never ends, waiting at the chapter's result,
counts as the best). Each round tries random detours of one to three steps
shortly before the end and keeps the best if it lives longer.

  find_script.py --tool build/test/tools/replay/zeltavo-replay \
      --data build/test/data --lives 2 --target 8800 --out new.txt
"""
import argparse
import os
import random
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

SHOT, DOWN, LEFT, RIGHT, UP, RELEASE, SWITCH, SLOW = 16, 1, 2, 4, 8, 64, 128, 256
MOVES = [0, LEFT, RIGHT, UP, DOWN, LEFT | UP, RIGHT | UP, LEFT | DOWN, RIGHT | DOWN]
CHOICES = ([SHOT | m for m in MOVES] + [SHOT | SLOW | m for m in MOVES[1:5]] +
           [SHOT | RELEASE, SHOT | SWITCH])
NEVER_ENDED = 10**9


def write_script(path, script):
    with open(path, 'w') as f:
        f.write(''.join(f'{frame} {mask}\n' for frame, mask in script))


def play(args, folder, n, script):
    """Game frames the script lives, NEVER_ENDED when the game waits forever, -1 on an error."""
    path, out = os.path.join(folder, f'{n}.txt'), os.path.join(folder, f'{n}.qkrn')
    write_script(path, script)
    run = subprocess.run([args.tool, 'record', '--script', path, '--out', out, '--lives', str(args.lives),
                          '--difficulty', str(args.difficulty), '--seed', str(args.seed), '--data', args.data,
                          '--max-frames', str(args.max_frames)], capture_output=True, text=True)
    for f in (path, out):
        if os.path.exists(f):
            os.remove(f)
    found = re.search(r'stage 1: (\d+) frames', run.stdout)
    if found:
        return int(found.group(1))
    return NEVER_ENDED if 'had not ended' in run.stderr else -1


def detours(script, lived, count, span):
    tries = []
    for _ in range(count):
        at = max(1, lived - random.randint(8, span))
        kept = [s for s in script if s[0] < at]
        back = kept[-1][1] if kept else SHOT
        frame = at
        for _ in range(random.randint(1, 3)):
            kept.append((frame, random.choice(CHOICES)))
            frame += random.randint(8, 50)
        kept.append((frame, back))
        tries.append(kept)
    return tries


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    p.add_argument('--tool', required=True)
    p.add_argument('--data', required=True)
    p.add_argument('--difficulty', type=int, default=0)
    p.add_argument('--lives', type=int, default=2)
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--start', help='script to grow from (default: shoot from frame 0)')
    p.add_argument('--target', type=int, required=True, help='game frames to live')
    p.add_argument('--out', required=True)
    p.add_argument('--jobs', type=int, default=6)
    p.add_argument('--tries', type=int, default=96, help='detours per round')
    p.add_argument('--max-frames', type=int, default=30000)
    p.add_argument('--random-seed', type=int, default=5)
    args = p.parse_args()
    random.seed(args.random_seed)
    script = [(0, SHOT)]
    if args.start:
        script = [tuple(map(int, line.split('#')[0].split())) for line in open(args.start)
                  if line.split('#')[0].strip()]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(args.jobs) as pool:
        counter = iter(range(10**9))
        lived = play(args, folder, next(counter), script)
        print('start', lived, flush=True)
        while lived < args.target:
            best, best_lived = None, lived
            for widening in range(6):
                tries = detours(script, lived, args.tries, 150 + 100 * widening)
                results = list(pool.map(lambda s: play(args, folder, next(counter), s), tries))
                for s, r in zip(tries, results):
                    if r > best_lived:
                        best, best_lived = s, r
                if best:
                    break
            if not best:
                print('stuck at', lived, flush=True)
                break
            script, lived = best, best_lived
            print('lives', lived, 'frames with', len(script), 'steps', flush=True)
            write_script(args.out, script)


if __name__ == '__main__':
    main()
